#pragma once

// The app on a port's backends: the built-in artwork, the scene made from it, and Main on a display
// of the artwork's stage. A port's window (PortWindow.h) draws `stage()` and sends each press to
// `stage().press()` in stage units.

#include "PortBackends.h"
#include "platform/Result.h"

#include <memory>

namespace display {
class Stage;
}
namespace scene {
struct Artwork;
class SceneBuilder;
}

namespace port {

class PortApp {
public:
    // The app started on the backends, or one line saying why the artwork would not load; `timers`
    // replaces the null timers (a test's virtual clock).
    static platform::Result<std::unique_ptr<PortApp>> start(std::unique_ptr<platform::Timers> timers = nullptr);
    ~PortApp();

    PortBackends& backends() { return _backends; }
    display::Stage& stage() { return *_stage; }
    app::Main& main() { return *_main; }

private:
    explicit PortApp(std::unique_ptr<platform::Timers> timers)
        : _backends(std::move(timers))
    {
    }

    PortBackends _backends;
    std::unique_ptr<scene::Artwork> _artwork;
    std::unique_ptr<scene::SceneBuilder> _builder;
    std::unique_ptr<display::Stage> _stage;
    app::Main* _main = nullptr;
};

}
