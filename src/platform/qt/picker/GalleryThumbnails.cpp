/*
 * Turns picture files into square thumbnails on a small thread pool and keeps the outcomes in maps
 * that belong to the owner's thread. want() rebuilds the queue, startNext() moves entries from it
 * into the running set, and finished() files each outcome as an image or a failure, trims, and
 * starts the next. Workers receive copies of the path, side and decode function plus the shared
 * cancel flag, so they read no member. Results arrive through the owner thread's event loop, so
 * nothing moves on while that loop stands still.
 */
#include "platform/qt/picker/GalleryThumbnails.h"

#include "platform/pictures/PictureDecoder.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>

namespace qtplatform {

namespace {

constexpr int PARALLEL_DECODES = 2;

}

ThumbnailDecode boundedThumbnailDecode()
{
    return [](const std::string& path, int side, const std::atomic<bool>* cancelled) -> platform::Result<QImage> {
        // The decoder bounds the longer side; twice the thumbnail's leaves the shorter side of a
        // 2:1 panorama as wide as the square cut from it. Never a whole decode: a JPEG's own
        // thumbnail where it is large enough, else its DCT scaling; PNG and WebP shrunk as read.
        const pictures::PictureDecoder decoder(2 * side);
        pictures::DecodedPicture decoded = decoder.thumbnailOfFile(path, cancelled);
        if (!decoded)
            return platform::Failure { decoded.error() };
        return decoded->image;
    };
}

QImage squareThumbnail(const QImage& picture, int side)
{
    if (picture.isNull() || side < 1)
        return {};
    const int shorter = std::min(picture.width(), picture.height());
    // A 400 by 300 picture has a shorter side of 300, so the square starts at (50, 0) and loses 50
    // columns at each side.
    const QRect middle((picture.width() - shorter) / 2, (picture.height() - shorter) / 2, shorter, shorter);
    return picture.copy(middle).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

GalleryThumbnails::GalleryThumbnails(std::vector<std::string> paths, ThumbnailDecode decode, std::function<void()> arrived)
    : _paths(std::move(paths))
    , _decode(std::move(decode))
    , _arrived(std::move(arrived))
    , _pool(std::make_unique<QThreadPool>())
    , _context(std::make_unique<QObject>())
    , _cancelled(std::make_shared<std::atomic<bool>>(false))
{
    _pool->setMaxThreadCount(PARALLEL_DECODES);
}

GalleryThumbnails::~GalleryThumbnails()
{
    // Decodes still running stop at their decoder's next row; their results reach no one.
    _cancelled->store(true);
    _queue.clear();
    _pool->clear();
    // The context owns the watchers and is the receiver of their signals, so deleting it before
    // the wait keeps finished() from running on a set that is half destroyed.
    _context.reset();
    _pool->waitForDone();
}

void GalleryThumbnails::want(const std::vector<int>& indices, int side)
{
    _side = std::max(1, side);
    _wanted.clear();
    _queue.clear();
    for (int index : indices) {
        if (index < 0 || index >= int(_paths.size()))
            continue;
        _wanted.push_back(index);
        // Only what is neither held, failed nor already being decoded is queued, though all valid
        // indices stay in _wanted, which trim() spares.
        if (!_images.count(index) && !_failed.count(index) && !_running.count(index))
            _queue.push_back(index);
    }
    startNext();
}

void GalleryThumbnails::startNext()
{
    // A slot is freed when finished() runs on this thread, not when the worker ends, so a delivery
    // that is delayed also holds back the next decode.
    while (int(_running.size()) < PARALLEL_DECODES && !_queue.empty()) {
        const int index = _queue.front();
        _queue.pop_front();
        _running[index] = _side;
        ++_started;
        auto* watcher = new QFutureWatcher<platform::Result<QImage>>(_context.get());
        QObject::connect(watcher, &QFutureWatcherBase::finished, _context.get(), [this, watcher, index] {
            watcher->deleteLater();
            finished(index, watcher->result());
        });
        // The future is set after the signal is connected, so even a decode that ends at once is
        // noticed.
        watcher->setFuture(QtConcurrent::run(_pool.get(), [decode = _decode, path = _paths[size_t(index)], side = _side, cancelled = _cancelled] {
            platform::Result<QImage> decoded = decode(path, side, cancelled.get());
            if (!decoded)
                return decoded;
            return platform::Result<QImage>(squareThumbnail(*decoded, side));
        }));
    }
}

void GalleryThumbnails::finished(int index, platform::Result<QImage> result)
{
    // Taken out first, since startNext() below counts the running entries to find a free slot.
    _running.erase(index);
    if (result && !result->isNull()) {
        _bytes += result->sizeInBytes();
        _images[index] = std::move(*result);
    } else
        _failed[index] = true;
    trim();
    startNext();
    if (_arrived)
        _arrived();
}

void GalleryThumbnails::trim()
{
    // Either limit is enough: at 500 pixels a side a thumbnail takes 1,000,000 bytes, so the 34th
    // passes 32 MiB long before the count reaches 120.
    auto over = [this] { return int(_images.size()) > KEPT || _bytes > KEPT_BYTES; };
    if (!over() || _wanted.empty())
        return;
    // Let go of the thumbnails furthest from the ones now wanted: those are scrolled furthest away.
    const int middle = _wanted.front();
    std::vector<int> held;
    for (const auto& [index, image] : _images)
        held.push_back(index);
    // Furthest first, measured from the first wanted index: with 50 wanted first, held 10, 48 and
    // 95 sort as 95, 10, 48.
    std::sort(held.begin(), held.end(), [middle](int a, int b) { return std::abs(a - middle) > std::abs(b - middle); });
    for (int index : held) {
        if (!over())
            break;
        // Wanted thumbnails stay even when they alone exceed the limits; dropping them would have
        // them decoded again at the next want().
        if (std::find(_wanted.begin(), _wanted.end(), index) == _wanted.end()) {
            _bytes -= _images[index].sizeInBytes();
            _images.erase(index);
        }
    }
}

const QImage* GalleryThumbnails::image(int index) const
{
    const auto it = _images.find(index);
    // The pointer stays good only until trim() drops that entry, so it is for use at once, not for
    // keeping.
    return it == _images.end() ? nullptr : &it->second;
}

bool GalleryThumbnails::failed(int index) const
{
    return _failed.count(index) > 0;
}

void GalleryThumbnails::waitForDecodes()
{
    _pool->waitForDone();
}

void GalleryThumbnails::settle()
{
    // Each result starts the next decode as it is delivered.
    while (!_running.empty()) {
        _pool->waitForDone();
        // Without delivering events here _running would never empty, as finished() is reached only
        // through them.
        QCoreApplication::sendPostedEvents(_context.get());
        QCoreApplication::processEvents();
    }
}

}
