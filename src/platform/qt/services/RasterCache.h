#pragma once

// The first screen's rasters kept on disk between runs.
//   Supports  one file a raster in the program's own cache folder (files::CacheFolder), named and
//             headed by its key (the frame's artwork hash mixed with the program's build, the
//             raster's pixel size, the screen's pixel ratio), its pixels as the renderer made
//             them, a checksum of them; a raster mapped into memory and drawn from the mapping,
//             never read and copied; files written whole by the program's writer, on a thread of
//             their own after the first frame; the folder kept under a size, the files used
//             longest ago going first, counting and removing only files that begin with the
//             raster header (nothing else in the folder is the cache's)
//   Not       sharing files between builds of the program (a rebuilt program starts afresh);
//             noticing that a system face drawn into a raster changed; a raster file changed in
//             place by another program while a run draws from it (the program's writer only
//             replaces files whole, so a mapping always sees the file it mapped)
// A file that is missing, short, longer, of another key or build, not a regular file, or whose
// pixels do not add up to its checksum is no raster: the frame is made anew and the file written
// again, replacing whatever stood at its name.

#include "platform/display/drawing/RasterStore.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace files {
class CacheFolder;
}

namespace qtplatform {

class RasterCache final : public display::RasterStore {
public:
    // The most the folder's rasters may take together: the first screen at ratio 2 on a 720x1440
    // screen takes about 10 MB.
    static constexpr int64_t DEFAULT_LIMIT_BYTES = 48 * 1024 * 1024;

    // `build` tells this build of the program from others (programBuild()).
    RasterCache(std::shared_ptr<const files::CacheFolder> folder, uint64_t build, int64_t limitBytes = DEFAULT_LIMIT_BYTES);

    QImage load(const display::RasterKey& key) override;
    // Keeps the image to be written by writeSaved().
    void save(const display::RasterKey& key, const QImage& image) override;

    // Writes what save() was given since, then takes the files used longest ago out while the
    // folder holds more than the limit. Answers how many rasters were written.
    int writeSaved();
    // Has writeSaved(), on whatever thread it runs, stop before its next file and leave the rest
    // (and the trim) to a later run: a program asked to end waits for one file at most.
    void stopWriting() { _stopping = true; }

    // The file a key's raster lives in.
    std::string pathOf(const display::RasterKey& key) const;

    // scanbooth in the user's cache folder ($XDG_CACHE_HOME, else .cache in the home folder, made
    // when missing), opened as a folder of the program's own; none without either, or when what
    // stands there is no folder of its own (a link to another folder, say).
    static std::shared_ptr<const files::CacheFolder> defaultFolder();
    // The program's own build: the build ids the linker gave the program and the libraries that
    // draw its rasters (Qt's painting and SVG, FreeType, HarfBuzz), mixed. None when the program
    // has no build id, and then no raster can be told from another build's.
    static std::optional<uint64_t> programBuild();

private:
    uint64_t identity(const display::RasterKey& key) const;
    void trim();

    std::shared_ptr<const files::CacheFolder> _folder;
    uint64_t _build;
    int64_t _limitBytes;
    std::atomic<bool> _stopping { false };
    std::mutex _mutex;
    std::vector<std::pair<display::RasterKey, QImage>> _saved;
};

}
