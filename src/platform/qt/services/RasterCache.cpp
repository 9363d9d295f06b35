/*
 * Keeps rendered images as files, each a fixed header followed by the raw pixels, and hands one
 * back only when header, length and checksum all agree with the key asked for. save() merely
 * queues an image in memory; writeSaved() takes the queue, writes the files and then trims the
 * folder. The queue is the only state that changes after construction, and the mutex guards it, so
 * saving and writing may happen on different threads. File times carry the order of use from
 * load() to trim().
 */
#include "platform/qt/services/RasterCache.h"

#include "platform/files/FileWriter.h"
#include "platform/files/UserFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qtplatform {

namespace {

    // Opens each file and is also mixed into the identity, so changing it makes load() refuse all
    // files written before.
    constexpr char MAGIC[8] = { 'S', 'B', 'R', 'A', 'S', 'T', 'E', '1' };
    constexpr char SUFFIX[] = ".raster";

    struct Header {
        char magic[8];
        uint64_t identity; // the key and the build, mixed
        uint64_t artwork;
        int32_t width;
        int32_t height;
        double pixelRatio;
        uint64_t checksum;
    };
    // The header is written and read as its bytes in memory. 8 + 8 + 8 + 4 + 4 + 8 + 8 is 48, so
    // the assertion shows that no padding slips in.
    static_assert(sizeof(Header) == 48);

    // Takes the hash so far and returns the next, so values can be chained; their order changes
    // the result.
    uint64_t mix(uint64_t hash, const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
        return hash;
    }

    // Two sums the compiler spreads over vector lanes, so a screenful of pixels is checked in a
    // fraction of what reading it took; any one changed word changes both.
    uint64_t checksumOf(const uchar* data, size_t size)
    {
        uint64_t sum = 0, twisted = 0;
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, data + i, 8);
            sum += word;
            twisted += word ^ (word >> 29);
        }
        // Bytes beyond the last full word go in at their place within a word: 12 bytes make one
        // word and four single bytes shifted by 0, 8, 16 and 24.
        for (; i < size; ++i)
            sum += uint64_t(data[i]) << (8 * (i % 8));
        return (sum * 0x9E3779B97F4A7C15ULL) ^ twisted;
    }

    // Widened before multiplying, since 30000 by 30000 pixels at four bytes would overflow an int.
    size_t pixelBytes(int width, int height) { return size_t(width) * size_t(height) * 4; }

    bool readAll(int fd, void* into, size_t size)
    {
        auto* at = static_cast<char*>(into);
        while (size > 0) {
            // One read may deliver less than asked, hence the loop; an end of file before `size`
            // bytes counts as failure.
            const ssize_t got = ::read(fd, at, size);
            if (got <= 0)
                return false;
            at += got;
            size -= size_t(got);
        }
        return true;
    }

}

RasterCache::RasterCache(std::string folder, uint64_t build, int64_t limitBytes)
    : _folder(std::move(folder))
    , _build(build)
    , _limitBytes(limitBytes)
{
}

// Mixes field by field instead of the whole key, so padding bytes cannot change the result.
uint64_t RasterCache::identity(const display::RasterKey& key) const
{
    uint64_t hash = 0xCBF29CE484222325ULL;
    hash = mix(hash, MAGIC, sizeof MAGIC);
    hash = mix(hash, &_build, sizeof _build);
    hash = mix(hash, &key.artwork, sizeof key.artwork);
    hash = mix(hash, &key.width, sizeof key.width);
    hash = mix(hash, &key.height, sizeof key.height);
    return mix(hash, &key.pixelRatio, sizeof key.pixelRatio);
}

std::string RasterCache::pathOf(const display::RasterKey& key) const
{
    char name[96];
    // The build is not in the name, so a new build finds the old build's file here, refuses it by
    // its identity and later writes over it. %g keeps six digits, so close ratios can share a
    // name; load() compares the exact ratio in the header.
    std::snprintf(name, sizeof name, "/%016llx-%dx%d@%g%s", static_cast<unsigned long long>(key.artwork), key.width, key.height,
        key.pixelRatio, SUFFIX);
    return _folder + name;
}

QImage RasterCache::load(const display::RasterKey& key)
{
    if (key.width < 1 || key.height < 1)
        return {};
    // O_NONBLOCK keeps the open from waiting on a pipe of that name, which the regular-file test
    // then turns away; O_NOFOLLOW refuses a symbolic link.
    const int fd = ::open(pathOf(key).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat about {};
    Header header {};
    QImage image;
    // The length is compared before anything is read: a 720x1440 raster must be exactly 48 +
    // 4147200 bytes.
    const bool whole = ::fstat(fd, &about) == 0 && S_ISREG(about.st_mode)
        && uint64_t(about.st_size) == sizeof(Header) + pixelBytes(key.width, key.height) && readAll(fd, &header, sizeof header)
        && std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 && header.identity == identity(key) && header.artwork == key.artwork
        && header.width == key.width && header.height == key.height && header.pixelRatio == key.pixelRatio;
    if (whole) {
        image = QImage(key.width, key.height, QImage::Format_ARGB32_Premultiplied);
        // The size test makes sure the rows lie without gaps, so the pixels can be read in one
        // run.
        if (image.isNull() || size_t(image.sizeInBytes()) != pixelBytes(key.width, key.height) || !readAll(fd, image.bits(), size_t(image.sizeInBytes()))
            || checksumOf(image.constBits(), size_t(image.sizeInBytes())) != header.checksum)
            image = QImage();
        else
            ::futimens(fd, nullptr); // used now: the last to go when the folder is trimmed
    }
    ::close(fd);
    return image;
}

void RasterCache::save(const display::RasterKey& key, const QImage& image)
{
    // An image that does not match its key is dropped silently. writeSaved() relies on this when
    // it takes the byte count from the key.
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || image.width() != key.width || image.height() != key.height)
        return;
    const std::lock_guard lock(_mutex);
    _saved.emplace_back(key, image);
}

int RasterCache::writeSaved()
{
    std::vector<std::pair<display::RasterKey, QImage>> saved;
    {
        // Only the swap happens under the lock, so save() does not wait for the disk. The images
        // taken are not queued again if writing fails.
        const std::lock_guard lock(_mutex);
        saved.swap(_saved);
    }
    if (saved.empty())
        return 0;
    if (!files::makeFolder(_folder))
        return 0;
    int written = 0;
    for (const auto& [key, image] : saved) {
        const size_t pixels = pixelBytes(key.width, key.height);
        // A raster that exceeds the limit by itself is skipped, as trimming could not keep it.
        if (int64_t(sizeof(Header) + pixels) > _limitBytes)
            continue;
        Header header {};
        std::memcpy(header.magic, MAGIC, sizeof MAGIC);
        header.identity = identity(key);
        header.artwork = key.artwork;
        header.width = key.width;
        header.height = key.height;
        header.pixelRatio = key.pixelRatio;
        header.checksum = checksumOf(image.constBits(), pixels);
        std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char*>(image.constBits()), pixels);
        written += files::writeFile(pathOf(key), bytes).written();
    }
    trim();
    return written;
}

void RasterCache::trim()
{
    namespace fs = std::filesystem;
    struct Kept {
        fs::path path;
        fs::file_time_type used;
        int64_t size;
    };
    std::vector<Kept> kept;
    int64_t total = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
        std::error_code entryError;
        // Files without the suffix are neither counted nor removed.
        if (entry.path().extension() != SUFFIX || !entry.is_regular_file(entryError))
            continue;
        const auto size = int64_t(entry.file_size(entryError));
        const fs::file_time_type used = entry.last_write_time(entryError);
        if (entryError)
            continue;
        kept.push_back({ entry.path(), used, size });
        total += size;
    }
    // Oldest use first. With a limit of 48 MB and files of 30, 15 and 10 MB in that order,
    // removing the first leaves 25 MB and the loop stops.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& file : kept) {
        if (total <= _limitBytes)
            break;
        // The total falls only when a file was really removed; otherwise the next oldest is tried.
        if (fs::remove(file.path, error))
            total -= file.size;
    }
}

std::optional<std::string> RasterCache::defaultFolder()
{
    // The user's cache folder may not exist yet; the program's own in it is made when written.
    platform::Result<std::string> cache = files::cacheFolder();
    // Only the parent is made here, because writeSaved() makes just the last folder.
    if (!cache || !files::makeFolder(*cache))
        return std::nullopt;
    return *cache + "/scanbooth";
}

uint64_t RasterCache::programBuild()
{
    struct stat about {};
    // stat() follows the link, so the values describe the running program's own file.
    if (::stat("/proc/self/exe", &about) != 0)
        return 0;
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (const int64_t part : { int64_t(about.st_dev), int64_t(about.st_ino), int64_t(about.st_size), int64_t(about.st_mtim.tv_sec),
             int64_t(about.st_mtim.tv_nsec) })
        hash = mix(hash, &part, sizeof part);
    return hash;
}

}
