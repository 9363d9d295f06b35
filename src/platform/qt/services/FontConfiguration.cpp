#include "platform/qt/services/FontConfiguration.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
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
    bool rememberedAdded = false;
    std::vector<RememberedFace> found;

    // The most faces a record names: a language's letters come from one or two.
    constexpr size_t MOST_FACES = 8;
    constexpr std::string_view RECORD_HEAD = "scanbooth system faces 1\n";

    std::string lowered(std::string_view code)
    {
        std::string language(code);
        for (char& c : language)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return language;
    }

    std::optional<RememberedFace> faceAt(const std::string& path)
    {
        struct stat about {};
        if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &about) != 0 || !S_ISREG(about.st_mode))
            return std::nullopt;
        return RememberedFace { path, int64_t(about.st_size), int64_t(about.st_mtim.tv_sec) * 1000000000 + about.st_mtim.tv_nsec };
    }

    // Whether some application font's letters for `language` are complete; true for a language
    // fontconfig does not know, which leaves the question to the texts.
    bool languageShown(const FcFontSet& fonts, std::string_view languageCode)
    {
        const std::string language = lowered(languageCode);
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

    bool textShown(const FcFontSet& fonts, const QString& text)
    {
        for (const char32_t c : text.toUcs4()) {
            // Line breaks and other controls are laid out, not drawn.
            if (QChar::isPrint(c) && !QChar::isSpace(c) && !characterShown(fonts, c))
                return false;
        }
        return true;
    }

    // What the application fonts lack of the language's letters and of the text.
    FcCharSet* lacking(std::string_view languageCode, const QString& text)
    {
        FcCharSet* needed = FcCharSetCreate();
        if (!needed)
            return nullptr;
        for (const char32_t c : text.toUcs4()) {
            if (QChar::isPrint(c) && !QChar::isSpace(c))
                FcCharSetAddChar(needed, c);
        }
        const std::string language = lowered(languageCode);
        if (const FcCharSet* letters = language.empty() ? nullptr : FcLangGetCharSet(reinterpret_cast<const FcChar8*>(language.c_str()))) {
            FcCharSet* both = FcCharSetUnion(needed, letters);
            FcCharSetDestroy(needed);
            needed = both;
        }
        const FcFontSet* own = FcConfigGetFonts(nullptr, FcSetApplication);
        for (int i = 0; needed && own && i < own->nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(own->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch) {
                FcCharSet* rest = FcCharSetSubtract(needed, characters);
                FcCharSetDestroy(needed);
                needed = rest;
            }
        }
        return needed;
    }

    // The faces of `config`, in the order fontconfig sorts them for the language, that first hold
    // some of what is still needed.
    std::vector<RememberedFace> facesHolding(FcConfig* config, std::string_view languageCode, FcCharSet* needed)
    {
        std::vector<RememberedFace> faces;
        if (!needed || FcCharSetCount(needed) == 0)
            return faces;
        FcPattern* pattern = FcPatternCreate();
        if (!pattern)
            return faces;
        const std::string language = lowered(languageCode);
        if (!language.empty())
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        for (int i = 0; sorted && i < sorted->nfont && faces.size() < MOST_FACES && FcCharSetCount(needed) > 0; ++i) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch
                || FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch || FcCharSetIntersectCount(needed, characters) == 0)
                continue;
            const std::string path(reinterpret_cast<const char*>(file));
            if (std::any_of(faces.begin(), faces.end(), [&](const RememberedFace& face) { return face.path == path; }))
                continue;
            const std::optional<RememberedFace> face = faceAt(path);
            if (!face)
                continue;
            faces.push_back(*face);
            FcCharSet* rest = FcCharSetSubtract(needed, characters);
            FcCharSetDestroy(needed);
            needed = rest;
            if (!needed)
                break;
        }
        if (needed)
            FcCharSetDestroy(needed);
        if (sorted)
            FcFontSetDestroy(sorted);
        return faces;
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
    if (!ownInUse || systemAdded || rememberedAdded)
        return true;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    return fonts && languageShown(*fonts, languageCode) && textShown(*fonts, text);
}

bool addSystemFaces() { return addSystemFaces({}, {}); }

bool addSystemFaces(std::string_view languageCode, const QString& text)
{
    if (!ownInUse || std::exchange(systemAdded, true))
        return false;
    FcCharSet* needed = languageCode.empty() && text.isEmpty() ? nullptr : lacking(languageCode, text);
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system) {
        if (needed)
            FcCharSetDestroy(needed);
        return false;
    }
    found = facesHolding(system, languageCode, needed);
    const bool current = FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    if (!current)
        return false;
    // Qt lists the fonts again, from the configuration now current, the next time it is asked.
    QFontDatabase::removeAllApplicationFonts();
    return true;
}

bool systemFacesAdded() { return systemAdded || rememberedAdded; }

const std::vector<RememberedFace>& systemFacesFound() { return found; }

std::string faceRecord(std::string_view languageCode, const std::vector<RememberedFace>& faces)
{
    std::string record(RECORD_HEAD);
    record += "language " + lowered(languageCode) + "\n";
    for (const RememberedFace& face : faces)
        record += std::to_string(face.size) + " " + std::to_string(face.changedNs) + " " + face.path + "\n";
    return record;
}

std::optional<std::vector<RememberedFace>> rememberedFaces(std::string_view record, std::string_view languageCode)
{
    const std::string language = "language " + lowered(languageCode) + "\n";
    if (languageCode.empty() || !record.starts_with(RECORD_HEAD) || !record.substr(RECORD_HEAD.size()).starts_with(language) || !record.ends_with('\n'))
        return std::nullopt;
    std::vector<RememberedFace> faces;
    std::string_view rest = record.substr(RECORD_HEAD.size() + language.size());
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        RememberedFace face;
        const char* last = line.data() + line.size();
        auto [afterSize, sized] = std::from_chars(line.data(), last, face.size);
        if (sized != std::errc {} || afterSize == last || *afterSize != ' ')
            return std::nullopt;
        auto [afterTime, timed] = std::from_chars(afterSize + 1, last, face.changedNs);
        if (timed != std::errc {} || afterTime == last || *afterTime != ' ')
            return std::nullopt;
        face.path = std::string(afterTime + 1, last);
        // The file as it is now must be the file the system's configuration gave.
        const std::optional<RememberedFace> now = faceAt(face.path);
        if (!now || *now != face || faces.size() == MOST_FACES)
            return std::nullopt;
        faces.push_back(std::move(face));
    }
    if (faces.empty())
        return std::nullopt;
    return faces;
}

bool addRememberedFaces(const std::vector<RememberedFace>& faces, const QString& text)
{
    if (!ownInUse || systemAdded || rememberedAdded || faces.empty())
        return false;
    // Qt reads a face where it lies and adds it to the current configuration's application fonts,
    // behind the bundled ones; its fallbacks are sorted from the whole configuration as before.
    for (const RememberedFace& face : faces) {
        if (QFontDatabase::addApplicationFont(QString::fromStdString(face.path)) < 0)
            return false;
    }
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    rememberedAdded = fonts && textShown(*fonts, text);
    return rememberedAdded;
}

bool systemFacesRemembered() { return rememberedAdded; }

std::string faceRecordName(std::string_view languageCode)
{
    std::string name = "system-faces-";
    for (const char c : lowered(languageCode))
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return name;
}

std::string faceRecordPath(const std::string& cacheFolder, std::string_view languageCode) { return cacheFolder + "/" + faceRecordName(languageCode); }

}
