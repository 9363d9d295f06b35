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

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// Whether the system's faces were added behind the application fonts, by addSystemFaces() or
// addRememberedFaces().
bool systemFacesAdded();

// The system's faces a language needed, remembered between runs so that later runs need not parse
// the system's configuration (about 7 ms before the first frame) to reach them.
//   Supports  the face files, each with its size, time of change, index and the family and style
//             FreeType reads in it, that the system's
//             configuration gave for what the application fonts lacked of a language's letters
//             and of a text; added to the own configuration as application fonts, rendered by the
//             own configuration's rules (which are the system's, see above)
//   Not       noticing that the system's configuration changed while the files stayed (another
//             face installed that it would now prefer): the record holds until a file changes
// A record that is not one, of another language, naming a file that is gone or changed, or whose
// faces do not show the text, is no record: the system's configuration is loaded as before.
struct RememberedFace {
    std::string path;
    int64_t size = 0;
    int64_t changedNs = 0; // the file's time of change, in nanoseconds since the epoch
    int index = 0; // the face's within its file (a collection holds several)
    std::string family; // as FreeType reads them from the file
    std::string style;

    bool operator==(const RememberedFace&) const = default;
};

// The face at `index` of the file at `path` as it is now; none when it is no regular file, or
// FreeType opens no face there.
std::optional<RememberedFace> rememberedFaceAt(const std::string& path, int index = 0);

// The faces of the system's configuration that hold what the application fonts lacked of
// `languageCode`'s letters and of `text`, best first, as fontconfig sorts them for the language;
// found by the last addSystemFaces(languageCode, text). Empty before, or when none held any.
const std::vector<RememberedFace>& systemFacesFound();
// Puts the system's faces behind the application fonts as addSystemFaces() does, and finds which of
// them `languageCode` and `text` need (systemFacesFound()).
bool addSystemFaces(std::string_view languageCode, const QString& text);

// The record's bytes, one line a face.
std::string faceRecord(std::string_view languageCode, const std::vector<RememberedFace>& faces);
// The faces a record names, when it is a whole record of `languageCode` and every file is there
// with the size and time of change remembered, and FreeType opens in it the face of the family and
// style remembered; none otherwise.
std::optional<std::vector<RememberedFace>> rememberedFaces(std::string_view record, std::string_view languageCode);
// Adds the faces behind the application fonts, without the system's configuration. True when they
// were added and, with them, the application fonts show every character of `text`; on false,
// addSystemFaces() is still open. Once it has added them, later calls change nothing.
bool addRememberedFaces(const std::vector<RememberedFace>& faces, const QString& text);
// Whether addRememberedFaces() put them in, without the system's configuration.
bool systemFacesRemembered();
// The name of the file in the program's cache folder that remembers `languageCode`'s faces, and
// its path in `cacheFolder`.
std::string faceRecordName(std::string_view languageCode);
std::string faceRecordPath(const std::string& cacheFolder, std::string_view languageCode);

}
