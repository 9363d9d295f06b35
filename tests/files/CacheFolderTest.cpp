// The program's cache folder trusts nothing that stands in it: only a folder of its own is opened
// (never one reached through a link), only regular files are read, and a write puts a new file in
// place of whatever else stands at its name without opening or following it. No call waits on a
// FIFO, with or without a reader.

#include "PathKinds.h"
#include "platform/files/CacheFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace pathkinds;
using files::CacheFolder;

namespace fs = std::filesystem;

// The test's folder itself, opened as a cache folder.
CacheFolder openAsCache(const Folder& folder)
{
    const fs::path path(folder.path());
    platform::Result<CacheFolder> cache = CacheFolder::open(path.parent_path().string(), path.filename().string());
    EXPECT_TRUE(cache) << cache.error();
    return std::move(*cache);
}

struct OpenCase {
    const char* what;
    std::function<void(const Folder& folder)> make; // puts something at folder/cache
    bool opens;
};

const OpenCase OPEN_CASES[] = {
    { "nothing there: made", [](const Folder&) { }, true },
    { "a folder", [](const Folder& folder) { fs::create_directory(folder.path("cache")); }, true },
    { "a link to someone else's folder", [](const Folder& folder) {
         fs::create_directory(folder.path("theirs"));
         makeFile(folder.path("theirs/old.raster"), "theirs");
         fs::create_directory_symlink("theirs", folder.path("cache"));
     }, false },
    { "a link to nothing", [](const Folder& folder) { fs::create_symlink("nowhere", folder.path("cache")); }, false },
    { "a file", [](const Folder& folder) { makeFile(folder.path("cache"), "file"); }, false },
    { "a FIFO without a reader", [](const Folder& folder) { ::mkfifo(folder.path("cache").c_str(), 0600); }, false },
};

TEST(CacheFolder, opensOnlyAFolderOfItsOwnMakingAMissingOne)
{
    for (const OpenCase& c : OPEN_CASES) {
        SCOPED_TRACE(c.what);
        Folder folder;
        c.make(folder);
        const Seen before = seen(folder.path("cache"));
        const platform::Result<CacheFolder> cache = CacheFolder::open(folder.path(), "cache");
        EXPECT_EQ(bool(cache), c.opens);
        if (!c.opens) {
            EXPECT_EQ(seen(folder.path("cache")), before) << "what stood there changed";
            continue;
        }
        struct stat about {};
        ASSERT_EQ(::lstat(folder.path("cache").c_str(), &about), 0);
        EXPECT_TRUE(S_ISDIR(about.st_mode));
        EXPECT_EQ(cache->path(), folder.path("cache"));
        if (!before.present) {
            EXPECT_EQ(about.st_mode & 0777, 0700u);
        }
    }
    Folder folder;
    EXPECT_FALSE(CacheFolder::open(folder.path("missing"), "cache"));
    EXPECT_FALSE(CacheFolder::open(folder.path(), ".."));
}

// Every kind of thing at a name: only a regular file is read; a write replaces anything but a
// folder by the new file, and what a link led to keeps its contents.
TEST(CacheFolder, readsOnlyRegularFilesAndWritesInPlaceOfAnythingButAFolder)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Folder folder;
        const CacheFolder cache = openAsCache(folder);
        kind.make(folder, folder.path("f"));
        const bool regular = std::string(kind.name) == "regularFile";
        EXPECT_EQ(bool(cache.openRegular("f")), regular);
        EXPECT_EQ(bool(cache.read("f", 100)), regular);
        if (regular) {
            EXPECT_EQ(*cache.read("f", 100), "earlier");
            EXPECT_FALSE(cache.read("f", 6)) << "longer than the limit";
        }

        const bool isFolder = std::string(kind.name) == "folder";
        const files::WriteResult written = cache.write("f", "new");
        EXPECT_EQ(written.ok(), !isFolder) << written.error();
        if (isFolder) {
            EXPECT_EQ(written.error(), "'" + folder.path("f") + "' is a folder");
            continue;
        }
        EXPECT_EQ(seen(folder.path("f")).type, mode_t(S_IFREG));
        EXPECT_EQ(*cache.read("f", 100), "new");
        if (fs::exists(folder.path("precious"))) {
            EXPECT_EQ(contents(folder.path("precious")), "precious");
        }
        if (fs::exists(fs::symlink_status(folder.path("null")))) {
            EXPECT_EQ(seen(folder.path("null")).type, mode_t(S_IFCHR));
        }
    }
}

TEST(CacheFolder, aFifoOrASocketIsNeitherOpenedNorWrittenIntoButReplaced)
{
    Folder folder;
    const CacheFolder cache = openAsCache(folder);
    // Without a reader, opening the FIFO to write would wait for one, and to read would too.
    ASSERT_EQ(::mkfifo(folder.path("lonely").c_str(), 0600), 0);
    EXPECT_FALSE(cache.openRegular("lonely"));
    EXPECT_TRUE(cache.write("lonely", "new").ok());
    EXPECT_EQ(*cache.read("lonely", 100), "new");

    // With a reader, a write that opened it would succeed, and the reader would see the bytes.
    Folder outside;
    const std::string elsewhere = outside.path("fifo");
    FifoReader reader(elsewhere);
    fs::create_symlink(elsewhere, folder.path("linked"));
    EXPECT_FALSE(cache.openRegular("linked"));
    EXPECT_TRUE(cache.write("linked", "new").ok());
    EXPECT_EQ(reader.read(), "");
    EXPECT_EQ(seen(elsewhere).type, mode_t(S_IFIFO));

    Socket socket(folder.path("socket"));
    EXPECT_FALSE(cache.openRegular("socket"));
    EXPECT_TRUE(cache.write("socket", "new").ok());
    EXPECT_EQ(*cache.read("socket", 100), "new");
}

TEST(CacheFolder, listsOnlyItsRegularFilesAndRemovesNamesNotWhatTheyLeadTo)
{
    Folder folder;
    const CacheFolder cache = openAsCache(folder);
    makeFile(folder.path("a.raster"), "a");
    makeFile(folder.path("precious"), "precious");
    fs::create_symlink("precious", folder.path("b.raster"));
    ::mkfifo(folder.path("c.raster").c_str(), 0600);
    fs::create_directory(folder.path("d.raster"));
    std::vector<std::string> listed;
    cache.forEachRegularFile([&](const std::string& name, const struct stat&) { listed.push_back(name); });
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string> { "a.raster", "precious" }));

    EXPECT_TRUE(cache.remove("b.raster"));
    EXPECT_EQ(contents(folder.path("precious")), "precious");
    EXPECT_FALSE(cache.remove("d.raster"));
    EXPECT_FALSE(cache.remove("../" + fs::path(folder.path()).filename().string()));
    EXPECT_TRUE(fs::is_directory(folder.path("d.raster")));
}

}
