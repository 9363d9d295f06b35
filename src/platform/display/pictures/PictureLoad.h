#pragma once

// The picture loader's side of the photo sources: what it makes is an element of the display tree,
// so it lives with the display rather than with the platform's plain interfaces.

#include "platform/CameraRoll.h"
#include "platform/display/tree/Element.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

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
    // The picked file's path as the picker gave it, which a screen reader names the picture by.
    void setPickedPath(std::string path) { _pickedPath = std::move(path); }
    const std::string& pickedPath() const { return _pickedPath; }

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
    std::string _pickedPath;
};

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual std::unique_ptr<PictureLoad> makePictureLoad() = 0;
};

// A device that cannot load pictures: each load shows nothing, measures 0 by 0 and sends no notice.
class NullPictureLoader final : public PictureLoader {
public:
    std::unique_ptr<PictureLoad> makePictureLoad() override { return std::make_unique<Blank>(); }

private:
    class Blank final : public PictureLoad {
    public:
        void load(const PickedFile&) override { }
    };
};
}
