#pragma once

// The first screen's rasters kept on disk between runs.
//   Supports  one file a raster, named and headed by its key (the frame's artwork hash mixed with
//             the program's own build, the raster's pixel size, the screen's pixel ratio), its
//             pixels as the renderer made them, a checksum of them; files written whole by the
//             program's writer, on a thread of their own after the first frame; the folder kept
//             under a size, the files used longest ago going first
//   Not       sharing files between builds of the program (a rebuilt or reinstalled program starts
//             afresh); noticing that a system face drawn into a raster changed
// A file that is missing, short, longer, of another key or build, or whose pixels do not add up to
// its checksum is no raster: the frame is made anew and the file written again.

#include "platform/display/RasterStore.h"

#include <QImage>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qtplatform {

class RasterCache final : public display::RasterStore {
public:
    // The most the folder's rasters may take together: the first screen at ratio 2 on a 720x1440
    // screen takes about 10 MB.
    static constexpr int64_t DEFAULT_LIMIT_BYTES = 48 * 1024 * 1024;

    // `folder` is made when it is missing (its parent must exist); `build` tells this build of the
    // program from others (programBuild()).
    RasterCache(std::string folder, uint64_t build, int64_t limitBytes = DEFAULT_LIMIT_BYTES);

    QImage load(const display::RasterKey& key) override;
    // Keeps the image to be written by writeSaved().
    void save(const display::RasterKey& key, const QImage& image) override;

    // Writes what save() was given since, then takes the files used longest ago out while the
    // folder holds more than the limit. Answers how many rasters were written.
    int writeSaved();

    // The file a key's raster lives in.
    std::string pathOf(const display::RasterKey& key) const;

    // scanbooth in the user's cache folder ($XDG_CACHE_HOME, else .cache in the home folder, made
    // when missing); none without either.
    static std::optional<std::string> defaultFolder();
    // The program's own build, from its file's size, time and place: another build, or the same
    // installed again, reads none of the files an earlier one wrote.
    static uint64_t programBuild();

private:
    uint64_t identity(const display::RasterKey& key) const;
    void trim();

    std::string _folder;
    uint64_t _build;
    int64_t _limitBytes;
    std::mutex _mutex;
    std::vector<std::pair<display::RasterKey, QImage>> _saved;
};

}
