#pragma once

// Qt's fonts from a fontconfig configuration of the program's own.
//   Supports  the bundled faces (the host adds them as application fonts) rendered as the system's
//             configuration renders them (slight hinting, antialiasing, the default LCD filter, no
//             hinting for DejaVu Sans below 7.5 pixels); the system's faces behind them, for a
//             language or a text whose script the bundled faces lack (Chinese, say)
//   Not       the system's own rules and aliases while its faces are not needed; a user's
//             configuration files
//
// Listing the system's fonts took about 7 ms of start-up, most of it parsing the system's XML
// configuration, for faces that the app's texts never use: the bundled faces hold Latin, Greek and
// Cyrillic. A configuration of our own reads no file at all.

#include <QString>

#include <string_view>

namespace qtplatform {

// Before the application object exists, and before anything else asks fontconfig: Qt then lists
// only the faces added to the configuration. Once per process; later calls change nothing.
void useOwnFontConfiguration();

// Whether the application fonts added so far hold every character that texts in `languageCode`
// (fontconfig's idea of the language's letters, "zh-TW", "ru") and `text` need. True where the own
// configuration is not in use.
bool applicationFontsShow(std::string_view languageCode, const QString& text);

// Puts the system's faces behind the application fonts: parses the system's configuration, makes
// it Qt's and has Qt list its fonts again. Qt forgets the application fonts then: add them again
// after this, which keeps them ahead of the system's faces of the same names. Before anything
// draws text, since Qt's glyph caches are emptied. Once per process; false when already done or
// where the own configuration is not in use.
bool addSystemFaces();
// Whether the system's faces were added behind the application fonts.
bool systemFacesAdded();

}
