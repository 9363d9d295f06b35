#pragma once

#include <functional>

namespace host {

// Whether the app is in the foreground, as a phone shell decides it: the application is the
// active one and its window can be seen (shown, not minimised, exposed). A shell that hides an
// app may leave it nominally active, and a desktop may leave a minimised window active, so both
// count. Each change is reported once; the app starts in the foreground.
class Foreground {
public:
    explicit Foreground(std::function<void(bool inForeground)> changed)
        : _changed(std::move(changed))
    {
    }

    void setApplicationActive(bool active)
    {
        _applicationActive = active;
        update();
    }

    void setWindowShown(bool shown)
    {
        _windowShown = shown;
        update();
    }

    bool inForeground() const { return _reported; }

private:
    void update()
    {
        const bool now = _applicationActive && _windowShown;
        if (now == _reported)
            return;
        _reported = now;
        _changed(now);
    }

    bool _applicationActive = true;
    bool _windowShown = true;
    bool _reported = true;
    std::function<void(bool)> _changed;
};

}
