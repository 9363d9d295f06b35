#pragma once

#include "platform/display/Element.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The handle of a file picked from the camera roll. `async` says whether its data arrive later
// (with completion or failure notices) or are there at once.
struct PickedFile {
    std::string path;
    bool async = false;
};

// The device's picker for images. A second subscription by the same owner changes nothing, so each
// notice reaches each subscriber once. The picker's cancel is not reported.
class CameraRoll {
public:
    virtual ~CameraRoll() = default;
    virtual void subscribeSelected(const void* owner, std::function<void(const PickedFile&)> handler) = 0;
    virtual void subscribeError(const void* owner, std::function<void()> handler) = 0;
    virtual void browseForImage() = 0;
};

// An element that shows a picture loaded from a picked file. At scale 1 it is as wide and high as the
// picture itself (however coarsely it was decoded for this display); until a load succeeds it shows
// nothing and measures 0 by 0.
class PictureLoad : public display::Element {
public:
    virtual void load(const PickedFile& file) = 0;
    // Notices of an asynchronous load; they arrive on the app's thread, never after the element is
    // gone. A synchronous load sends neither.
    void subscribeLoaded(std::function<void()> handler) { _loaded = std::move(handler); }
    void subscribeFailed(std::function<void()> handler) { _failed = std::move(handler); }

protected:
    void notifyLoaded()
    {
        if (_loaded)
            _loaded();
    }
    void notifyFailed()
    {
        if (_failed)
            _failed();
    }

private:
    std::function<void()> _loaded;
    std::function<void()> _failed;
};

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual std::unique_ptr<PictureLoad> makePictureLoad() = 0;
};

}
