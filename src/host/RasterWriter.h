#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace files {
class CacheFolder;
}
namespace qtplatform {
class RasterCache;
}

namespace host {

// Writes what the first frame left to keep, on a thread of its own once that frame is drawn: the
// rasters it had to make, and the record of the system's faces, whose folder the raster cache has
// made. Ending waits for the writing to finish.
class RasterWriter {
public:
    ~RasterWriter();

    // `record` is (name, bytes), or empty for none.
    void start(qtplatform::RasterCache& cache, std::shared_ptr<const files::CacheFolder> folder, std::pair<std::string, std::string> record);
    // Has the writing stop after the file it is writing: what is left is made and written by a
    // later run.
    void stopSoon();
    // Waits for the writing to finish, if it began.
    void finish();

private:
    qtplatform::RasterCache* _cache = nullptr;
    std::thread _thread;
};

}
