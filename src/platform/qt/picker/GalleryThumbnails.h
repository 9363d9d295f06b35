#pragma once

// The gallery's thumbnails, decoded off the app's thread and handed back on it.
//   Supports  square thumbnails of a given side in pixels, cut from the middle of the picture;
//             decodes asked in the order given (the ones on view first), those no longer asked for
//             dropped before they start; two decodes at a time on threads of their own; each
//             the picture decoder's thumbnail within its budget (a JPEG's own EXIF thumbnail when
//             large enough, else its DCT scaling; PNG and WebP shrunk as read: never a full-size
//             decode); a bounded number and size kept,
//             those furthest from the ones asked for let go first; a failure kept as one, so a
//             broken file is not decoded again and again; everything still running called off
//             when the set goes
//   Not       decoding again for a side that grew

#include "platform/Result.h"

#include <QImage>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QThreadPool;

namespace qtplatform {

// A picture no smaller than `side` pixels on its shorter side where the file allows it; `cancelled`
// turns true when the thumbnail is no longer wanted.
using ThumbnailDecode = std::function<platform::Result<QImage>(const std::string& path, int side, const std::atomic<bool>* cancelled)>;

// The picture decoder's thumbnail (PictureDecoder.h), bounded to twice the thumbnail's side.
ThumbnailDecode boundedThumbnailDecode();

// The square of `side` pixels cut from the middle of `picture`, scaled smoothly.
QImage squareThumbnail(const QImage& picture, int side);

class GalleryThumbnails {
public:
    // At most this many thumbnails are kept, and this many bytes of them: a few screens' worth,
    // which at a phone's scale of 3 is about 80 thumbnails.
    static constexpr int KEPT = 120;
    static constexpr qsizetype KEPT_BYTES = qsizetype(32) << 20;

    // `arrived` runs on the app's thread whenever a thumbnail (or its failure) is in.
    GalleryThumbnails(std::vector<std::string> paths, ThumbnailDecode decode, std::function<void()> arrived);
    ~GalleryThumbnails();

    // The thumbnails to have, most wanted first, each `side` pixels square.
    void want(const std::vector<int>& indices, int side);

    // Null until thumbnail `index` is in, and for one that failed.
    const QImage* image(int index) const;
    bool failed(int index) const;
    // Blocks until every decode started so far has finished; their results still come through the
    // event loop. For tests.
    void waitForDecodes();
    // Runs the decodes asked for to their end, their results delivered: for runs on virtual time,
    // whose pictures must not depend on how fast a decode is.
    void settle();
    int decodesStarted() const { return _started; }

private:
    void startNext();
    void finished(int index, platform::Result<QImage> result);
    void trim();

    std::vector<std::string> _paths;
    ThumbnailDecode _decode;
    std::function<void()> _arrived;
    std::unique_ptr<QThreadPool> _pool;
    std::unique_ptr<QObject> _context; // results reach this object only while the set lives
    std::shared_ptr<std::atomic<bool>> _cancelled;
    std::deque<int> _queue;
    std::vector<int> _wanted;
    std::map<int, int> _running; // index -> side
    std::map<int, QImage> _images;
    qsizetype _bytes = 0; // of the images kept
    std::map<int, bool> _failed;
    int _side = 0;
    int _started = 0;
};

}
