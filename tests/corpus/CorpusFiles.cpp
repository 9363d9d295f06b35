/*
 * Walks a package's installed folder and gathers the files to feed to the picker, marking each by
 * whether its extension is a picture's. A file is kept only if it is regular, not executable by
 * its owner, not code, and below the source's data folder. The disk is read again on each call;
 * only the source table and the extension sets are kept.
 */
#include "CorpusFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace corpus {

namespace fs = std::filesystem;

namespace {

    // Gives the extension with its dot, so `Photo.JPG` yields `.jpg` and matches the lower-case
    // sets. A name without an extension yields an empty string, which is in neither set.
    std::string lowerExtension(const fs::path& path)
    {
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return extension;
    }

    // Code and build files sit next to the test data in the Go trees; they say nothing about the
    // picker, and there are thousands of them.
    bool isCode(const fs::path& path)
    {
        static const std::set<std::string> CODE = { ".go", ".c", ".h", ".s", ".mod", ".sum", ".sh", ".py" };
        return CODE.count(lowerExtension(path)) > 0;
    }

    bool isProgram(const fs::directory_entry& entry)
    {
        return (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    }

    bool belowDataFolder(const fs::path& path, const CorpusSource& source)
    {
        if (source.dataFolder.empty())
            return true;
        // Whole path parts are compared, so with `testdata` the file `png/testdata/a.png` is taken
        // and `png/mytestdata/a.png` is not.
        for (const fs::path& part : fs::relative(path, source.root))
            if (part == source.dataFolder)
                return true;
        return false;
    }

}

const std::vector<CorpusSource>& corpusSources()
{
    static const std::vector<CorpusSource> SOURCES = {
        { "gdk-pixbuf-tests", "/usr/libexec/installed-tests/gdk-pixbuf", "" },
        { "golang-1.19-src", "/usr/share/go-1.19/src/image", "testdata" },
        { "golang-github-rwcarlsen-goexif-dev", "/usr/share/gocode/src/github.com/rwcarlsen/goexif", "" },
        { "golang-github-disintegration-imaging-dev", "/usr/share/gocode/src/github.com/disintegration/imaging", "testdata" },
    };
    return SOURCES;
}

const CorpusSource* corpusSource(const std::string& package)
{
    for (const CorpusSource& source : corpusSources())
        if (source.package == package)
            return &source;
    return nullptr;
}

bool packageInstalled(const CorpusSource& source)
{
    std::error_code error;
    return fs::is_directory(source.root, error);
}

bool hasPictureExtension(const std::string& path)
{
    static const std::set<std::string> PICTURES = { ".png", ".jpg", ".jpeg", ".gif", ".bmp", ".tif", ".tiff", ".webp",
        ".ico", ".icns", ".tga", ".ppm", ".pgm", ".pbm", ".pnm", ".xpm", ".xbm", ".qtif", ".ani", ".svg", ".heic",
        ".heif", ".wbmp", ".mng" };
    return PICTURES.count(lowerExtension(path)) > 0;
}

std::vector<CorpusFile> corpusFiles(const CorpusSource& source)
{
    std::vector<CorpusFile> files;
    std::error_code error;
    // With the error code, a root that cannot be opened gives an empty walk, and so an empty list,
    // instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source.root, error)) {
        if (!entry.is_regular_file() || isProgram(entry) || isCode(entry.path()) || !belowDataFolder(entry.path(), source))
            continue;
        files.push_back({ entry.path().string(), hasPictureExtension(entry.path().string()) });
    }
    // Directory order is unspecified, so sorting gives the same sequence on each run.
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return files;
}

}
