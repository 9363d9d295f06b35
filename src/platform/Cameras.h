#pragma once

#include <string>

namespace display {
class VideoElement;
}

namespace platform {

enum class CameraPosition { Front, Back, Other };

const char* positionName(CameraPosition position);

// A device camera, opened. It feeds every live video attached to it until the video is discarded.
class Camera {
public:
    virtual ~Camera() = default;
    virtual CameraPosition position() const = 0;
    // Asks for a capture mode. With `favorSize`, where no native mode meets the request the one whose
    // width and height come closest is taken, even at a lower frame rate.
    virtual void requestMode(int width, int height, int fps, bool favorSize) = 0;
    // What the camera really delivers after the request.
    virtual int captureWidth() const = 0;
    virtual int captureHeight() const = 0;
    virtual void attach(display::VideoElement& video) = 0;
};

// The device's cameras, by index. The service owns them; a camera stays valid at least until the
// next list().
class Cameras {
public:
    virtual ~Cameras() = default;
    // Reads the device's cameras as they are now and answers how many it lists; the indices of
    // cameraAt() are this listing's.
    virtual int list() = 0;
    // Null when the camera at `index` cannot be opened.
    virtual Camera* cameraAt(int index) = 0;
    // Null when the device has no camera.
    virtual Camera* defaultCamera() = 0;
    // The app went into the background or came back. A phone takes its cameras from apps in the
    // background, so a real camera stops streaming there and resumes on return; the app's logic
    // never calls this, and sees nothing of it. Nothing by default.
    virtual void setForeground(bool inForeground) { (void)inForeground; }
    // Starts, on a thread of its own, what the first list() would otherwise start (a camera
    // system, a device monitor), so a camera step soon after finds the cameras ready. The app's
    // logic never calls this. Nothing by default.
    virtual void prepareInBackground() {}
};

// A device without cameras.
class NullCameras final : public Cameras {
public:
    int list() override { return 0; }
    Camera* cameraAt(int) override { return nullptr; }
    Camera* defaultCamera() override { return nullptr; }
};

class Camera;
// The trace line of a live video attached to a camera: "camera.connect back 640x480".
std::string connectTraceLine(const Camera& camera);

inline const char* positionName(CameraPosition position)
{
    switch (position) {
    case CameraPosition::Front:
        return "front";
    case CameraPosition::Back:
        return "back";
    case CameraPosition::Other:
        return "other";
    }
    return "other";
}

inline std::string connectTraceLine(const Camera& camera)
{
    return std::string("camera.connect ") + positionName(camera.position()) + " " + std::to_string(camera.captureWidth()) + "x"
        + std::to_string(camera.captureHeight());
}

}
