#include "platform/qt/picker/QtPictureLoader.h"

#include "platform/display/drawing/Graphic.h"
#include "platform/display/pictures/PictureElement.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/pictures/PictureFile.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace qtplatform {

// What the loader and its elements share. The worker thread gets only the decoder, never this, so
// the pool is always destroyed on the app's thread (its destructor waits for a running decode).
struct PictureLoadShared {
    explicit PictureLoadShared(platform::Trace& trace)
        : trace(trace)
    {
    }

    std::shared_ptr<const pictures::PictureDecoder> decoder;
    std::unique_ptr<QThreadPool> pool;
    // Decodes that stopped because they were called off; the worker counts them.
    std::shared_ptr<std::atomic<int>> calledOff = std::make_shared<std::atomic<int>>(0);
    // The call-off flags of the decodes started and not yet ended, so the loader's end calls them
    // off too: the program's quit then waits a row of a decode, not the rest of it.
    std::vector<std::weak_ptr<std::atomic<bool>>> running;
    platform::Trace& trace;

    void traceLine(const std::string& text) const { trace.line(text); }
};

namespace {

    // The decoded pixels stretched over the picture's full size, so the element measures what the
    // picture measures however coarsely it was decoded.
    class DecodedGraphic final : public display::Graphic {
    public:
        DecodedGraphic(QImage image, int fullWidth, int fullHeight)
            : _image(std::move(image))
            , _fullWidth(fullWidth)
            , _fullHeight(fullHeight)
        {
        }
        display::Rect bounds() const override { return { 0, 0, double(_fullWidth), double(_fullHeight) }; }
        void draw(QPainter& painter) const override
        {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(QRectF(0, 0, _fullWidth, _fullHeight), _image);
        }
        std::shared_ptr<display::Graphic> compactCopy() const override
        {
            return std::make_shared<display::StretchedPictureGraphic>(display::compactCopyOf(_image), bounds(), false);
        }

    private:
        QImage _image;
        int _fullWidth;
        int _fullHeight;
    };

}

QtPictureLoad::QtPictureLoad(std::shared_ptr<PictureLoadShared> shared)
    : _shared(std::move(shared))
    , _context(std::make_unique<QObject>())
{
}

QtPictureLoad::~QtPictureLoad() { dropPending(); }

void QtPictureLoad::givePixelsUp()
{
    PictureLoad::givePixelsUp();
    _image = QImage();
}

void QtPictureLoad::load(const platform::PickedFile& file)
{
    dropPending();
    _image = QImage();
    _error.clear();
    setGraphic(nullptr);
    _shared->traceLine("picture.load " + pictures::printablePath(file.path) + (file.async ? " async" : " sync"));
    if (file.async)
        startAsync(file.path);
    else
        finish(_shared->decoder->decodeFile(file.path));
}

void QtPictureLoad::startAsync(const std::string& path)
{
    // The watcher lives on this thread, so its finished signal arrives here; the connection's context
    // is the element's own object, so no completion reaches an element that is gone.
    auto* watcher = new QFutureWatcher<pictures::DecodedPicture>();
    _watcher = watcher;
    _cancelled = std::make_shared<std::atomic<bool>>(false);
    std::erase_if(_shared->running, [](const std::weak_ptr<std::atomic<bool>>& flag) { return flag.expired(); });
    _shared->running.push_back(_cancelled);
    QObject::connect(watcher, &QFutureWatcherBase::finished, _context.get(), [this, watcher] { asyncFinished(watcher); });
    std::shared_ptr<const pictures::PictureDecoder> decoder = _shared->decoder;
    std::shared_ptr<const std::atomic<bool>> cancelled = _cancelled;
    std::shared_ptr<std::atomic<int>> calledOff = _shared->calledOff;
    watcher->setFuture(QtConcurrent::run(_shared->pool.get(), [decoder, path, cancelled, calledOff] {
        pictures::DecodedPicture result = decoder->decodeFile(path, cancelled.get());
        if (result.error() == pictures::DECODE_CANCELLED)
            ++*calledOff;
        return result;
    }));
}

void QtPictureLoad::asyncFinished(QFutureWatcher<pictures::DecodedPicture>* watcher)
{
    // The watcher is in the middle of emitting, and a notice handler may discard this element, so it
    // is let go first and deleted once control is back in the event loop.
    _watcher = nullptr;
    _cancelled.reset();
    watcher->disconnect(_context.get());
    watcher->deleteLater();
    const bool loaded = finish(watcher->result());
    // The handlers may discard this element, so nothing of it is touched after a notice.
    if (loaded)
        notifyLoaded();
    else
        notifyFailed();
}

bool QtPictureLoad::finish(pictures::DecodedPicture result)
{
    if (!result) {
        _error = result.error();
        _shared->traceLine("picture.failed " + result.error());
        return false;
    }
    pictures::DecodedPixels& picture = *result;
    _shared->traceLine("picture.loaded " + std::to_string(picture.fullWidth) + "x" + std::to_string(picture.fullHeight));
    _image = picture.image;
    setGraphic(std::make_shared<DecodedGraphic>(std::move(picture.image), picture.fullWidth, picture.fullHeight));
    return true;
}

void QtPictureLoad::dropPending()
{
    if (!_watcher)
        return;
    // Not inside the watcher's own signal (asyncFinished lets it go first), so deleting it now is
    // safe. The decode is called off: it stops at its decoder's next row, or, in a reader that
    // cannot be stopped, runs to its end, and either way its result is dropped.
    _cancelled->store(true);
    _cancelled.reset();
    delete _watcher;
    _watcher = nullptr;
}

QtPictureLoader::QtPictureLoader(int maxDecodedSide, platform::Trace& trace)
    : _shared(std::make_shared<PictureLoadShared>(trace))
{
    _shared->decoder = std::make_shared<const pictures::PictureDecoder>(maxDecodedSide);
    _shared->decoder->applyAllocationLimit();
    _shared->pool = std::make_unique<QThreadPool>();
    _shared->pool->setMaxThreadCount(1);
}

QtPictureLoader::~QtPictureLoader()
{
    for (const std::weak_ptr<std::atomic<bool>>& running : _shared->running) {
        if (std::shared_ptr<std::atomic<bool>> flag = running.lock())
            flag->store(true);
    }
}

std::unique_ptr<platform::PictureLoad> QtPictureLoader::makePictureLoad() { return std::make_unique<QtPictureLoad>(_shared); }

int QtPictureLoader::maxDecodedSide() const { return _shared->decoder->maxDecodedSide(); }

int QtPictureLoader::decodesCalledOff() const { return _shared->calledOff->load(); }

void QtPictureLoader::waitForDecodes()
{
    _shared->pool->waitForDone();
}

}
