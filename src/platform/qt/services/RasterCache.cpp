#include "platform/qt/services/RasterCache.h"

#include "platform/files/CacheFolder.h"
#include "platform/files/UserFolders.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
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

    // A mapped raster file, unmapped when the last image drawn from it goes.
    struct Mapping {
        void* address;
        size_t size;
    };

    void unmap(void* info)
    {
        auto* mapping = static_cast<Mapping*>(info);
        ::munmap(mapping->address, mapping->size);
        delete mapping;
    }

    // Whether a file of the folder begins with the raster header, so that it is the cache's to
    // count and to take out; anything else there is left alone.
    bool carriesHeader(const files::CacheFolder& folder, const std::string& name)
    {
        const files::RegularFile file = folder.openRegular(name);
        Header header {};
        return file && file.size() >= int64_t(sizeof header) && file.readAt(&header, sizeof header, 0)
            && std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0;
    }

    std::string nameOf(const display::RasterKey& key)
    {
        char name[96];
        std::snprintf(name, sizeof name, "%016llx-%dx%d@%g%s", static_cast<unsigned long long>(key.artwork), key.width, key.height,
            key.pixelRatio, SUFFIX);
        return name;
    }

    // The libraries whose code makes a raster's pixels, besides the program's own.
    constexpr const char* DRAWING_LIBRARIES[] = { "libQt6Gui.so", "libQt6Svg.so", "libfreetype.so", "libharfbuzz.so" };

    // The GNU build id among an object's notes, mixed into `hash`; false when it has none.
    bool mixBuildId(const dl_phdr_info& object, uint64_t& hash)
    {
        for (int i = 0; i < object.dlpi_phnum; ++i) {
            const ElfW(Phdr)& segment = object.dlpi_phdr[i];
            if (segment.p_type != PT_NOTE)
                continue;
            const auto* at = reinterpret_cast<const unsigned char*>(object.dlpi_addr + segment.p_vaddr);
            const unsigned char* end = at + segment.p_memsz;
            while (at + sizeof(ElfW(Nhdr)) <= end) {
                ElfW(Nhdr) note;
                std::memcpy(&note, at, sizeof note);
                const unsigned char* name = at + sizeof note;
                const unsigned char* description = name + ((note.n_namesz + 3) & ~3u);
                at = description + ((note.n_descsz + 3) & ~3u);
                if (at > end)
                    break;
                if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0 && note.n_descsz > 0) {
                    hash = mix(hash, description, note.n_descsz);
                    return true;
                }
            }
        }
        return false;
    }

    struct BuildSearch {
        uint64_t hash = 0xCBF29CE484222325ULL;
        bool programFound = false;
    };

    int mixObject(dl_phdr_info* object, size_t, void* data)
    {
        auto& search = *static_cast<BuildSearch*>(data);
        // The program itself comes first, without a name.
        const std::string_view name = object->dlpi_name ? object->dlpi_name : "";
        if (name.empty()) {
            if (!search.programFound)
                search.programFound = mixBuildId(*object, search.hash);
            return 0;
        }
        for (const char* library : DRAWING_LIBRARIES) {
            if (name.find(library) != std::string_view::npos) {
                search.hash = mix(search.hash, library, std::strlen(library));
                mixBuildId(*object, search.hash);
            }
        }
        return 0;
    }

}

RasterCache::RasterCache(std::shared_ptr<const files::CacheFolder> folder, uint64_t build, int64_t limitBytes)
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

std::string RasterCache::pathOf(const display::RasterKey& key) const { return _folder->pathOf(nameOf(key)); }

QImage RasterCache::load(const display::RasterKey& key)
{
    if (key.width < 1 || key.height < 1)
        return {};
    const files::RegularFile file = _folder->openRegular(nameOf(key));
    const size_t pixels = pixelBytes(key.width, key.height);
    const size_t size = sizeof(Header) + pixels;
    if (!file || uint64_t(file.size()) != size)
        return {};
    // Mapped rather than read: the pixels are drawn where the page cache holds them, with no copy
    // and fewer pages to fault in.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (mapped == MAP_FAILED)
        return {};
    Header header {};
    std::memcpy(&header, mapped, sizeof header);
    const auto* bits = static_cast<const uchar*>(mapped) + sizeof(Header);
    const bool whole = std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 && header.identity == identity(key) && header.artwork == key.artwork
        && header.width == key.width && header.height == key.height && header.pixelRatio == key.pixelRatio
        && checksumOf(bits, pixels) == header.checksum;
    if (!whole) {
        ::munmap(mapped, size);
        return {};
    }
    // The image is read-only over the mapping: anything that would write to it gets a copy.
    QImage image(bits, key.width, key.height, qsizetype(key.width) * 4, QImage::Format_ARGB32_Premultiplied, unmap, new Mapping { mapped, size });
    if (image.isNull()) {
        unmap(new Mapping { mapped, size });
        return {};
    }
    ::futimens(file.descriptor(), nullptr); // used now: the last to go when the folder is trimmed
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
        const std::lock_guard lock(_mutex);
        saved.swap(_saved);
    }
    if (saved.empty())
        return 0;
    int written = 0;
    for (const auto& [key, image] : saved) {
        if (_stopping)
            return written;
        const size_t pixels = pixelBytes(key.width, key.height);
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
        written += _folder->write(nameOf(key), bytes).ok();
    }
    if (!_stopping)
        trim();
    return written;
}

void RasterCache::trim()
{
    struct Kept {
        std::string name;
        timespec used;
        int64_t size;
    };
    std::vector<Kept> kept;
    int64_t total = 0;
    _folder->forEachRegularFile([&](const std::string& name, const struct stat& about) {
        if (!name.ends_with(SUFFIX) || !carriesHeader(*_folder, name))
            return;
        kept.push_back({ name, about.st_mtim, int64_t(about.st_size) });
        total += int64_t(about.st_size);
    });
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    for (const Kept& file : kept) {
        if (total <= _limitBytes)
            break;
        if (_folder->remove(file.name))
            total -= file.size;
    }
}

std::shared_ptr<const files::CacheFolder> RasterCache::defaultFolder()
{
    // The user's cache folder may not exist yet; the program's own in it is made when missing.
    platform::Result<std::string> cache = files::cacheFolder();
    if (!cache || !files::makeFolder(*cache))
        return nullptr;
    platform::Result<files::CacheFolder> folder = files::CacheFolder::open(*cache, "scanbooth");
    if (!folder)
        return nullptr;
    return std::make_shared<const files::CacheFolder>(std::move(*folder));
}

std::optional<uint64_t> RasterCache::programBuild()
{
    // The linker's build id comes from the program's own bytes: the same build has the same one
    // wherever it lies and whatever runs it (a debugger, valgrind), and another build another.
    BuildSearch search;
    ::dl_iterate_phdr(mixObject, &search);
    if (!search.programFound)
        return std::nullopt;
    return search.hash;
}

}
