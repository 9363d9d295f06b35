#pragma once

// Pictures picked from the camera roll, decoded by PictureDecoder and drawn with QPainter.
//   Supports  loads on the calling thread (a file that is there at once) and on a worker thread
//             (notices on the app's thread, never after the element is gone); one decode at a time,
//             so quick re-picks do not stack up photos in memory; a trace line per load and outcome
//             a decode whose element is gone or loads again, or that runs as the loader ends (the
//             program quits), is called off (JPEG, PNG and WebP stop within a row or a piece; the
//             rarer formats at their next read) and its result dropped
//   Not       progress, or decoding again when the display grows (the bound is fixed when the
//             loader is made)

#include "platform/CameraRoll.h"
#include "platform/Trace.h"
#include "platform/display/pictures/PictureLoad.h"
#include "platform/pictures/PictureDecoder.h"

#include <QImage>

#include <atomic>
#include <memory>
#include <string>

class QObject;
template<typename T>
class QFutureWatcher;

namespace qtplatform {

struct PictureLoadShared;

// Measures the picture's full size at scale 1 and draws its decoded pixels stretched over it.
class QtPictureLoad final : public platform::PictureLoad {
public:
    explicit QtPictureLoad(std::shared_ptr<PictureLoadShared> shared);
    ~QtPictureLoad() override;

    // Replaces whatever the element showed: it shows nothing until this load succeeds.
    void load(const platform::PickedFile& file) override;

    void givePixelsUp() override;

    bool loading() const { return _watcher != nullptr; }
    // The pixels that are drawn; null until a load succeeds, and once they were given up under a
    // newer opaque sibling.
    const QImage& decodedImage() const { return _image; }
    // Why the latest load failed; empty while loading and after a success.
    const std::string& error() const { return _error; }

private:
    void startAsync(const std::string& path);
    void asyncFinished(QFutureWatcher<pictures::DecodedPicture>* watcher);
    // Shows the outcome; answers whether the picture loaded.
    bool finish(pictures::DecodedPicture result);
    void dropPending();

    std::shared_ptr<PictureLoadShared> _shared;
    std::unique_ptr<QObject> _context; // completion connections end with it
    QFutureWatcher<pictures::DecodedPicture>* _watcher = nullptr;
    std::shared_ptr<std::atomic<bool>> _cancelled; // the running decode's, while there is one
    QImage _image;
    std::string _error;
};

class QtPictureLoader final : public platform::PictureLoader {
public:
    // Enough for the 460-pixel picture area on a display about twice the artwork's size.
    static constexpr int DEFAULT_MAX_DECODED_SIDE = 1024;

    // `maxDecodedSide`: the longest side the decoded pixels may have; best the longest side, in
    // display pixels, that the picture area can be shown at. `trace`, when given, must outlive the
    // loader and every element it makes. Sets Qt's process-wide image allocation limit to suit the
    // bound, so make the loader on the app's thread before anything decodes.
    explicit QtPictureLoader(int maxDecodedSide = DEFAULT_MAX_DECODED_SIDE, platform::Trace& trace = platform::nullTrace());
    ~QtPictureLoader() override;

    std::unique_ptr<platform::PictureLoad> makePictureLoad() override;
    int maxDecodedSide() const;
    // Blocks until every decode started so far has finished; their notices still arrive through
    // the event loop. For runs on virtual time, which must not depend on how fast a decode is.
    void waitForDecodes();
    // How many decodes so far stopped early because their element went or loaded again.
    int decodesCalledOff() const;

private:
    std::shared_ptr<PictureLoadShared> _shared;
};

}
