#include "host/RasterWriter.h"

#include "platform/files/CacheFolder.h"
#include "platform/qt/services/RasterCache.h"

namespace host {

RasterWriter::~RasterWriter() { finish(); }

void RasterWriter::start(qtplatform::RasterCache& cache, std::shared_ptr<const files::CacheFolder> folder, std::pair<std::string, std::string> record)
{
    _cache = &cache;
    _thread = std::thread([&cache, folder = std::move(folder), record = std::move(record)] {
        cache.writeSaved();
        // A record not written costs a later start only the reading of the system's configuration.
        if (!record.first.empty())
            (void)folder->write(record.first, record.second);
    });
}

void RasterWriter::stopSoon()
{
    if (_cache)
        _cache->stopWriting();
}

void RasterWriter::finish()
{
    if (_thread.joinable())
        _thread.join();
}

}
