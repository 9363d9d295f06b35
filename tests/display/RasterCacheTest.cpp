// The first screen's rasters kept on disk: a raster comes back as it was written, and any file
// that is not the whole raster of this key and build is no raster at all; whatever else is planted
// in the folder (links, FIFOs, files of others) is never opened, written through or trimmed; a
// frame drawn through a store uses what it keeps and gives it what it makes.

#include "platform/display/drawing/Picture.h"
#include "platform/display/drawing/RasterStore.h"
#include "platform/display/tree/Render.h"
#include "platform/display/drawing/SvgGraphic.h"
#include "platform/files/CacheFolder.h"
#include "platform/qt/services/RasterCache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

using display::RasterKey;
using qtplatform::RasterCache;

constexpr uint64_t BUILD = 1;
const RasterKey KEY { 0x1234, 40, 30, 2 };

std::shared_ptr<const files::CacheFolder> folderIn(const QTemporaryDir& home)
{
    platform::Result<files::CacheFolder> folder = files::CacheFolder::open(home.path().toStdString(), "scanbooth");
    EXPECT_TRUE(folder) << folder.error();
    return folder ? std::make_shared<const files::CacheFolder>(std::move(*folder)) : nullptr;
}

std::string contents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 6, y * 8, 90, 255));
    return image;
}

void rewrite(const std::string& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct SpoilCase {
    const char* what;
    std::function<void(RasterCache& cache, const std::string& folder)> spoil;
    uint64_t readingBuild = BUILD;
};

const SpoilCase SPOIL_CASES[] = {
    { "nothing spoilt", [](RasterCache&, const std::string&) { }, BUILD },
    { "the file is missing", [](RasterCache& cache, const std::string&) { std::filesystem::remove(cache.pathOf(KEY)); } },
    { "the file is a byte short", [](RasterCache& cache, const std::string&) { rewrite(cache.pathOf(KEY), [](QByteArray& b) { b.chop(1); }); } },
    { "the file is empty", [](RasterCache& cache, const std::string&) { rewrite(cache.pathOf(KEY), [](QByteArray& b) { b.clear(); }); } },
    { "the file is a byte long", [](RasterCache& cache, const std::string&) { rewrite(cache.pathOf(KEY), [](QByteArray& b) { b.append('x'); }); } },
    { "a pixel is changed", [](RasterCache& cache, const std::string&) { rewrite(cache.pathOf(KEY), [](QByteArray& b) { b[b.size() / 2] ^= 0x40; }); } },
    { "the header is changed", [](RasterCache& cache, const std::string&) { rewrite(cache.pathOf(KEY), [](QByteArray& b) { b[1] = 'X'; }); } },
    { "the file holds another artwork's raster", [](RasterCache& cache, const std::string&) {
         RasterKey other = KEY;
         other.artwork = 0x9999;
         cache.save(other, gradient(KEY.width, KEY.height).mirrored());
         cache.writeSaved();
         std::filesystem::rename(cache.pathOf(other), cache.pathOf(KEY));
     } },
    { "another build wrote it", [](RasterCache&, const std::string&) { }, BUILD + 1 },
    { "a link stands at its name", [](RasterCache& cache, const std::string& folder) {
         std::filesystem::rename(cache.pathOf(KEY), folder + "/elsewhere");
         std::filesystem::create_symlink(folder + "/elsewhere", cache.pathOf(KEY));
     } },
    { "a FIFO stands at its name", [](RasterCache& cache, const std::string&) {
         std::filesystem::remove(cache.pathOf(KEY));
         ASSERT_EQ(::mkfifo(cache.pathOf(KEY).c_str(), 0600), 0);
     } },
    { "a link to a FIFO stands at its name", [](RasterCache& cache, const std::string& folder) {
         std::filesystem::remove(cache.pathOf(KEY));
         ASSERT_EQ(::mkfifo((folder + "/../pipe").c_str(), 0600), 0);
         std::filesystem::create_symlink(folder + "/../pipe", cache.pathOf(KEY));
     } },
    { "a character device stands at its name", [](RasterCache& cache, const std::string&) {
         std::filesystem::remove(cache.pathOf(KEY));
         ASSERT_EQ(::mknod(cache.pathOf(KEY).c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
     } },
    { "a folder stands at its name", [](RasterCache& cache, const std::string&) {
         std::filesystem::remove(cache.pathOf(KEY));
         std::filesystem::create_directory(cache.pathOf(KEY));
     } },
};

TEST(RasterCache, givesBackOnlyTheWholeRasterOfItsKeyAndBuild)
{
    for (const SpoilCase& c : SPOIL_CASES) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const std::shared_ptr<const files::CacheFolder> folder = folderIn(home);
        ASSERT_TRUE(folder);
        RasterCache cache(folder, BUILD);
        const QImage raster = gradient(KEY.width, KEY.height);
        cache.save(KEY, raster);
        ASSERT_EQ(cache.writeSaved(), 1);
        c.spoil(cache, folder->path());
        // A FIFO elsewhere that a writer could open without waiting: whatever reaches it was written
        // through a link.
        const int pipe = ::open(home.filePath("pipe").toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);

        RasterCache reader(folder, c.readingBuild);
        const QImage loaded = reader.load(KEY);
        const bool trusted = std::string(c.what) == "nothing spoilt";
        EXPECT_EQ(!loaded.isNull(), trusted);
        if (trusted) {
            EXPECT_EQ(loaded, raster);
        }
        // Of another pixel size or ratio there is nothing, however whole the file.
        EXPECT_TRUE(reader.load({ KEY.artwork, KEY.width + 1, KEY.height, KEY.pixelRatio }).isNull());
        EXPECT_TRUE(reader.load({ KEY.artwork, KEY.width, KEY.height, 1 }).isNull());

        // What a spoilt file held is made again and put in its place, whatever stood at its name
        // (never opened, never written through); only a folder there is left as it is.
        const bool folderThere = std::string(c.what) == "a folder stands at its name";
        reader.save(KEY, raster);
        reader.writeSaved();
        EXPECT_EQ(reader.load(KEY).isNull(), folderThere);
        if (!folderThere) {
            EXPECT_EQ(reader.load(KEY), raster);
        }
        if (!folderThere) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cache.pathOf(KEY)))) << "left at its name";
        }
        if (std::string(c.what) == "a link stands at its name") {
            EXPECT_TRUE(std::filesystem::is_regular_file(folder->pathOf("elsewhere")));
        }
        if (pipe >= 0) {
            char byte = 0;
            EXPECT_LE(::read(pipe, &byte, 1), 0) << "written into the FIFO";
            ::close(pipe);
        }
    }
}

// A cache with room for two rasters of 40 by 30.
class TwoRasters : public testing::Test {
protected:
    static constexpr int64_t ONE_FILE = 48 + 40 * 30 * 4;
    QTemporaryDir home;
    const std::shared_ptr<const files::CacheFolder> folder = folderIn(home);
    RasterCache cache { folder, BUILD, 2 * ONE_FILE };
};

TEST_F(TwoRasters, keepTheFolderWithinItsLimitLettingTheLongestUnusedGo)
{
    for (uint64_t artwork : { 1, 2 }) {
        cache.save({ artwork, 40, 30, 1 }, gradient(40, 30));
        cache.writeSaved();
    }
    // The first is used again, so the second is the one used longest ago when a third comes.
    std::filesystem::last_write_time(cache.pathOf({ 2, 40, 30, 1 }), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_FALSE(cache.load({ 1, 40, 30, 1 }).isNull());
    cache.save({ 3, 40, 30, 1 }, gradient(40, 30));
    cache.writeSaved();
    EXPECT_FALSE(cache.load({ 1, 40, 30, 1 }).isNull());
    EXPECT_TRUE(cache.load({ 2, 40, 30, 1 }).isNull());
    EXPECT_FALSE(cache.load({ 3, 40, 30, 1 }).isNull());
    // One larger than the whole limit is never written.
    cache.save({ 4, 80, 60, 1 }, gradient(80, 60));
    EXPECT_EQ(cache.writeSaved(), 0);
}

// Only files that begin with the raster header are the cache's: someone else's *.raster files, old
// or large, a link to a huge file dated in the future and a FIFO are neither counted nor removed.
TEST_F(TwoRasters, areTrimmedOfTheCachesOwnFilesAloneCountingNothingElse)
{
    const std::string foreign(3 * ONE_FILE, 'f');
    for (const char* name : { "old.raster", "older.raster" }) {
        ASSERT_TRUE(folder->write(name, foreign).ok());
        std::filesystem::last_write_time(folder->pathOf(name), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    }
    const std::string huge = home.filePath("huge").toStdString();
    ASSERT_TRUE(files::writeFile(huge, std::string(10 * ONE_FILE, 'h')).ok());
    std::filesystem::last_write_time(huge, std::filesystem::file_time_type::clock::now() + std::chrono::hours(24 * 365));
    std::filesystem::create_symlink(huge, folder->pathOf("huge.raster"));
    ASSERT_EQ(::mkfifo(folder->pathOf("pipe.raster").c_str(), 0600), 0);

    for (uint64_t artwork : { 1, 2 }) {
        cache.save({ artwork, 40, 30, 1 }, gradient(40, 30));
        EXPECT_EQ(cache.writeSaved(), 1);
    }
    // Its own two are within the limit: nothing goes, however much the rest holds.
    EXPECT_FALSE(cache.load({ 1, 40, 30, 1 }).isNull());
    EXPECT_FALSE(cache.load({ 2, 40, 30, 1 }).isNull());
    for (const char* name : { "old.raster", "older.raster" })
        EXPECT_EQ(contents(folder->pathOf(name)), foreign) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder->pathOf("huge.raster")));
    EXPECT_EQ(std::filesystem::file_size(huge), size_t(10 * ONE_FILE));
    EXPECT_TRUE(std::filesystem::is_fifo(folder->pathOf("pipe.raster")));
}

// A program asked to end leaves what is still to be written to a later run.
TEST_F(TwoRasters, writeNothingMoreOnceToldToStop)
{
    cache.save({ 1, 40, 30, 1 }, gradient(40, 30));
    cache.save({ 2, 40, 30, 1 }, gradient(40, 30));
    cache.stopWriting();
    EXPECT_EQ(cache.writeSaved(), 0);
    EXPECT_TRUE(cache.load({ 1, 40, 30, 1 }).isNull());
    EXPECT_TRUE(cache.load({ 2, 40, 30, 1 }).isNull());
}

// A store in memory that counts what it is asked, and can hand back a raster of its own choosing.
struct MemoryStore final : display::RasterStore {
    QImage load(const RasterKey& key) override
    {
        ++loads;
        auto it = kept.find(key.artwork);
        return it != kept.end() && it->second.width() == key.width ? it->second : QImage();
    }
    void save(const RasterKey& key, const QImage& image) override
    {
        ++saves;
        kept[key.artwork] = image;
        lastKey = key;
    }
    std::map<uint64_t, QImage> kept;
    RasterKey lastKey;
    int loads = 0, saves = 0;
};

constexpr char SVG[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><circle cx="20" cy="15" r="12" fill="#3366cc"/></svg>)";

display::Picture drawn(const std::shared_ptr<display::SvgGraphic>& graphic)
{
    display::Element element;
    element.setGraphic(graphic);
    display::Picture out(40, 30, 0xFFFFFFFF);
    display::drawInto(out, element);
    return out;
}

TEST(RasterStore, aFirstFrameIsMadeOnceAndThenTakenFromTheStoreAsItKeptIt)
{
    MemoryStore store;
    auto plain = *display::SvgGraphic::fromData(SVG, {});
    auto first = *display::SvgGraphic::fromData(SVG, {});
    first->prepareAt(1, 1, &store, 1);
    const display::Picture made = drawn(first);
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.lastKey.width, 40);
    EXPECT_EQ(store.lastKey.height, 30);
    const display::Picture reference = drawn(plain);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(made.pixel(x, y), reference.pixel(x, y)) << x << "," << y;

    // The next run's frame of the same artwork shows what the store gives it, and makes nothing.
    QImage red(40, 30, QImage::Format_ARGB32_Premultiplied);
    red.fill(qRgba(255, 0, 0, 255));
    store.kept[store.lastKey.artwork] = red;
    auto again = *display::SvgGraphic::fromData(SVG, {});
    again->prepareAt(1, 1, &store, 1);
    EXPECT_EQ(drawn(again).pixel(20, 15), 0xFFFF0000u);
    EXPECT_EQ(store.saves, 1);

    // Other artwork has another key.
    auto other = *display::SvgGraphic::fromData(std::string(SVG).replace(std::string(SVG).find("3366cc"), 6, "cc6633"), {});
    other->prepareAt(1, 1, &store, 1);
    EXPECT_NE(drawn(other).pixel(20, 15), 0xFFFF0000u);
    EXPECT_EQ(store.saves, 2);
}

}
