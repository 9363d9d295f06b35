#pragma once

#include <functional>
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

// A device without a picker: browsing opens nothing, so no notice ever comes.
class NullCameraRoll final : public CameraRoll {
public:
    void subscribeSelected(const void*, std::function<void(const PickedFile&)>) override { }
    void subscribeError(const void*, std::function<void()>) override { }
    void browseForImage() override { }
};
}
