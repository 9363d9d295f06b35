#pragma once

// The host as the rooms above it see it: each reads the host through an interface of its own, and
// these give it the host's.

#include "access/AccessedStage.h"
#include "app/Main.h"
#include "host/Host.h"
#include "platform/display/tree/Stage.h"

namespace program {

class AccessedHost final : public host::AccessedStage {
public:
    explicit AccessedHost(host::Host& host)
        : _host(host)
    {
    }

    const app::Main& main() const override { return _host.main(); }
    const scene::Artwork& artwork() const override { return _host.artwork(); }
    const std::optional<std::string>& interstitialTag() const override { return _host.interstitialTag(); }
    const qtplatform::WindowSheet* sheet() const override { return _host.sheet(); }
    display::Rect displayArea() const override
    {
        return { 0, 0, double(_host.stage().displayWidth()), double(_host.stage().displayHeight()) };
    }
    void press(double displayX, double displayY) override { _host.pointerDown(displayX, displayY); }

private:
    host::Host& _host;
};

}
