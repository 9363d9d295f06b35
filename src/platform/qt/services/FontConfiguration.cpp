// The font configuration, in the order of its sections (each opens with a [SECTION] line):
//   Face files        a face file as it is now, read by FreeType; a record's line
//   Letters           what the application fonts show and lack, the system's faces that hold it
//   The calls         the own configuration, the system's faces, the record and its faces

#include "platform/qt/services/FontConfiguration.h"

#include <QFontDatabase>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // Set by a successful useOwnFontConfiguration() and not cleared again; every function that
    // adds faces depends on it.
    bool ownInUse = false;
    bool systemAdded = false;
    bool rememberedAdded = false;
    std::vector<RememberedFace> found;

    // The most faces a record names: a language's letters come from one or two.
    constexpr size_t MOST_FACES = 8;
    constexpr std::string_view RECORD_HEAD = "scanbooth system faces 2\n";

    // Records and their file names both go through this, so "zh-TW" and "zh-tw" meet in the same
    // record. The cast matters because tolower() is undefined for negative char values.
    std::string lowered(std::string_view code)
    {
        std::string language(code);
        for (char& c : language)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return language;
    }

    // [SECTION] Face files

    // The family and style FreeType reads for face `index` of the file's bytes; false when it
    // opens no face there.
    bool readNames(int fd, size_t size, int index, RememberedFace& face)
    {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            return false;
        FT_Library library = nullptr;
        FT_Face opened = nullptr;
        bool named = false;
        if (FT_Init_FreeType(&library) == 0) {
            if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(mapped), FT_Long(size), index, &opened) == 0) {
                named = opened->family_name && opened->style_name;
                if (named) {
                    face.family = opened->family_name;
                    face.style = opened->style_name;
                }
                FT_Done_Face(opened);
            }
            FT_Done_FreeType(library);
        }
        ::munmap(mapped, size);
        return named;
    }

    // Names a record can hold on its line: no tab, no line break.
    bool recordable(const std::string& text) { return !text.empty() && text.find_first_of("\t\n") == std::string::npos; }

    std::optional<RememberedFace> faceAt(const std::string& path, int index)
    {
        struct stat looked {};
        if (path.empty() || path.front() != '/' || path.find('\n') != std::string::npos || index < 0 || ::stat(path.c_str(), &looked) != 0
            || !S_ISREG(looked.st_mode) || looked.st_size <= 0)
            return std::nullopt;
        // Only the regular file just looked at is opened: a FIFO swapped in would be waited on.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        struct stat about {};
        RememberedFace face { path, 0, 0, index, {}, {} };
        const bool read = ::fstat(fd, &about) == 0 && about.st_ino == looked.st_ino && about.st_dev == looked.st_dev
            && readNames(fd, size_t(about.st_size), index, face);
        ::close(fd);
        if (!read || !recordable(face.family) || !recordable(face.style))
            return std::nullopt;
        face.size = int64_t(about.st_size);
        face.changedNs = int64_t(about.st_mtim.tv_sec) * 1000000000 + about.st_mtim.tv_nsec;
        return face;
    }

    // One face's line of a record: "SIZE TIME INDEX<tab>FAMILY<tab>STYLE<tab>PATH".
    std::optional<RememberedFace> recordLine(std::string_view line)
    {
        RememberedFace face;
        const char* last = line.data() + line.size();
        auto [afterSize, sized] = std::from_chars(line.data(), last, face.size);
        if (sized != std::errc {} || afterSize == last || *afterSize != ' ')
            return std::nullopt;
        auto [afterTime, timed] = std::from_chars(afterSize + 1, last, face.changedNs);
        if (timed != std::errc {} || afterTime == last || *afterTime != ' ')
            return std::nullopt;
        auto [afterIndex, indexed] = std::from_chars(afterTime + 1, last, face.index);
        if (indexed != std::errc {} || afterIndex == last || *afterIndex != '\t')
            return std::nullopt;
        std::string_view rest(afterIndex + 1, size_t(last - afterIndex - 1));
        const size_t familyEnd = rest.find('\t');
        const size_t styleEnd = familyEnd == std::string_view::npos ? familyEnd : rest.find('\t', familyEnd + 1);
        if (styleEnd == std::string_view::npos)
            return std::nullopt;
        face.family = std::string(rest.substr(0, familyEnd));
        face.style = std::string(rest.substr(familyEnd + 1, styleEnd - familyEnd - 1));
        face.path = std::string(rest.substr(styleEnd + 1));
        return face;
    }

    // [SECTION] Letters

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
            // Only an exact match counts: a face that lists zh-cn but not zh-tw answers with a
            // different territory and does not satisfy zh-tw. The language set belongs to the
            // font's pattern, so it is not freed here.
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
        // Goes by whole code points: a character such as U+20000, two units in the QString, is
        // looked up once. Different fonts may supply different characters, and an empty text
        // counts as shown.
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
        // The letters belong to fontconfig and must not be destroyed; only the sets made here are.
        // A language it does not know adds nothing, so the text alone decides.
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
            int index = 0;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch
                || FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch || FcCharSetIntersectCount(needed, characters) == 0)
                continue;
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
            const std::string path(reinterpret_cast<const char*>(file));
            if (std::any_of(faces.begin(), faces.end(), [&](const RememberedFace& face) { return face.path == path; }))
                continue;
            const std::optional<RememberedFace> face = faceAt(path, index);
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

// [SECTION] The calls

void useOwnFontConfiguration()
{
    if (ownInUse)
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // The configuration becomes current only if the parse succeeded. On failure `ownInUse` stays
    // false and fontconfig's usual configuration remains in force.
    const bool current = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(RENDERING), FcTrue) && FcConfigSetCurrent(config);
    // Being current holds a reference of its own.
    FcConfigDestroy(config);
    ownInUse = current;
}

bool applicationFontsShow(std::string_view languageCode, const QString& text)
{
    // Once faces have been added there is nothing further to ask for, so the answer is true
    // without looking at the fonts.
    if (!ownInUse || systemAdded || rememberedAdded)
        return true;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    return fonts && languageShown(*fonts, languageCode) && textShown(*fonts, text);
}

// With neither language nor text nothing is searched for, so systemFacesFound() is empty
// afterwards.
bool addSystemFaces() { return addSystemFaces({}, {}); }

bool addSystemFaces(std::string_view languageCode, const QString& text)
{
    // The flag goes up before loading, so a second call answers false even if the first one
    // failed. Without the own configuration the exchange is not reached and the flag stays down.
    if (!ownInUse || std::exchange(systemAdded, true))
        return false;
    // Has to run before the system's configuration becomes current and the application fonts are
    // removed, because lacking() reads the application fonts of the current configuration.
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

std::optional<RememberedFace> rememberedFaceAt(const std::string& path, int index) { return faceAt(path, index); }

std::string faceRecord(std::string_view languageCode, const std::vector<RememberedFace>& faces)
{
    std::string record(RECORD_HEAD);
    record += "language " + lowered(languageCode) + "\n";
    for (const RememberedFace& face : faces) {
        record += std::to_string(face.size) + " " + std::to_string(face.changedNs) + " " + std::to_string(face.index) + "\t" + face.family + "\t"
            + face.style + "\t" + face.path + "\n";
    }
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
        const std::optional<RememberedFace> face = recordLine(line);
        if (!face)
            return std::nullopt;
        // The file as it is now must be the face the system's configuration gave: the same size
        // and time, and FreeType finds the same family and style in it.
        const std::optional<RememberedFace> now = faceAt(face->path, face->index);
        if (!now || *now != *face || faces.size() == MOST_FACES)
            return std::nullopt;
        faces.push_back(*face);
    }
    if (faces.empty())
        return std::nullopt;
    return faces;
}

bool addRememberedFaces(const std::vector<RememberedFace>& faces, const QString& text)
{
    // Must come after the bundled fonts are added, since the check at the end counts characters
    // from all application fonts together.
    if (!ownInUse || systemAdded || rememberedAdded || faces.empty())
        return false;
    // Qt reads a face where it lies and adds it to the current configuration's application fonts,
    // behind the bundled ones; its fallbacks are sorted from the whole configuration as before.
    for (const RememberedFace& face : faces) {
        // A failure can leave earlier faces of the list added. A later addSystemFaces() that
        // succeeds removes all application fonts, these included.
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
