#pragma once

#include "platform/display/Element.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The handle of a file picked from the camera roll. `async` says whether its data arrive later
// (with completion or failure notices) or are there at once.
struct PickedFile {
    std::string path;
    bool async = false;
};

// Handlers keyed by their owner: a second subscription by the same owner changes nothing, so each
// notice reaches each subscriber once.
template<class... Args>
class Subscribers {
public:
    void add(const void* owner, std::function<void(Args...)> handler)
    {
        for (const auto& entry : _handlers) {
            if (entry.first == owner)
                return;
        }
        _handlers.emplace_back(owner, std::move(handler));
    }
    // Walks a copy, so a handler that subscribes again while the notice runs is safe.
    void notify(Args... args) const
    {
        const auto handlers = _handlers;
        for (const auto& entry : handlers)
            entry.second(args...);
    }
    size_t size() const { return _handlers.size(); }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> _handlers;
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
