#pragma once

// A camera roll driven by a script or a test: the app opens the picker, and the script answers it.
//   Supports  choosing a file (with its data there at once or arriving later), cancelling, failing,
//             and telling whether the picker is open and how often the app asked for it
//   Not       any file system access (the path is handed on as given)

#include "platform/CameraRoll.h"
#include "platform/Subscribers.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class ScriptedCameraRoll final : public platform::CameraRoll {
public:
    void subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler) override;
    void subscribeError(const void* owner, std::function<void()> handler) override;
    // Opens the picker; every call counts, including one while it is already open.
    void browseForImage() override;

    // Each answers false, and changes nothing, when the picker is not open; otherwise it closes the
    // picker and sends its notice (a cancel sends none).
    bool simulateSelect(const std::string& path, bool async = false);
    bool simulateCancel();
    bool simulateError();

    bool isOpen() const { return _open; }
    int opens() const { return _opens; }
    size_t selectedSubscribers() const { return _selected.size(); }
    size_t errorSubscribers() const { return _errors.size(); }

private:
    bool close();

    bool _open = false;
    int _opens = 0;
    platform::Subscribers<const platform::PickedFile&> _selected;
    platform::Subscribers<> _errors;
};

}
