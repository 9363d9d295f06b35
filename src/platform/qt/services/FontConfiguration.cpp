#include "platform/qt/services/FontConfiguration.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <string>
#include <utility>

namespace qtplatform {

namespace {

    // How the system's configuration renders every face (Debian's 10-hinting-slight,
    // 10-yes-antialias, 11-lcdfilter-default and 20-unhint-small-dejavu-sans), so that the text
    // looks the same with either configuration. Parsing these few lines costs nothing worth naming.
    constexpr char RENDERING[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test compare="less" name="pixelsize"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

    bool ownInUse = false;
    bool systemAdded = false;

    // Whether some application font's letters for `language` are complete; true for a language
    // fontconfig does not know, which leaves the question to the texts.
    bool languageShown(const FcFontSet& fonts, std::string language)
    {
        for (char& c : language)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const auto* code = reinterpret_cast<const FcChar8*>(language.c_str());
        if (language.empty() || !FcLangGetCharSet(code))
            return true;
        for (int i = 0; i < fonts.nfont; ++i) {
            FcLangSet* languages = nullptr;
            if (FcPatternGetLangSet(fonts.fonts[i], FC_LANG, 0, &languages) == FcResultMatch && FcLangSetHasLang(languages, code) == FcLangEqual)
                return true;
        }
        return false;
    }

    bool characterShown(const FcFontSet& fonts, char32_t c)
    {
        for (int i = 0; i < fonts.nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(fonts.fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch && FcCharSetHasChar(characters, c))
                return true;
        }
        return false;
    }

}

void useOwnFontConfiguration()
{
    if (ownInUse)
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    const bool current = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(RENDERING), FcTrue) && FcConfigSetCurrent(config);
    // Being current holds a reference of its own.
    FcConfigDestroy(config);
    ownInUse = current;
}

bool applicationFontsShow(std::string_view languageCode, const QString& text)
{
    if (!ownInUse || systemAdded)
        return true;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!fonts)
        return false;
    if (!languageShown(*fonts, std::string(languageCode)))
        return false;
    for (const char32_t c : text.toUcs4()) {
        // Line breaks and other controls are laid out, not drawn.
        if (QChar::isPrint(c) && !QChar::isSpace(c) && !characterShown(*fonts, c))
            return false;
    }
    return true;
}

bool addSystemFaces()
{
    if (!ownInUse || std::exchange(systemAdded, true))
        return false;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system)
        return false;
    const bool current = FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    if (!current)
        return false;
    // Qt lists the fonts again, from the configuration now current, the next time it is asked.
    QFontDatabase::removeAllApplicationFonts();
    return true;
}

bool systemFacesAdded() { return systemAdded; }

}
