/*
 * Narrows one host::Host to two interfaces: one that the accessibility layer reads and presses
 * through, and a wider one that can also resize the display, wait and render it. Neither class
 * keeps state of its own, so each call goes straight to the host and a read gives what the host
 * answers at that moment. StageWindow holds an AccessedHost and hands it to its
 * StageAccessibility, whose calls reach the host through it.
 */
#pragma once

// The host as the rooms above it see it: each reads the host through an interface of its own, and
// these give it the host's.

#include "access/AccessedStage.h"
#include "app/Main.h"
#include "drive/DrivenPhone.h"
#include "host/Host.h"
#include "platform/display/tree/Stage.h"

#include <QImage>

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
    const qtplatform::WindowGallery* gallery() const override { return _host.gallery(); }
    display::Rect revealInGallery(int picture) override { return _host.revealInGallery(picture); }
    // Built from the stage's size on each call, so it follows a resize without being told. The
    // origin is the display's own corner: a 400 x 800 display gives 0, 0, 400, 800.
    display::Rect displayArea() const override
    {
        return { 0, 0, double(_host.stage().displayWidth()), double(_host.stage().displayHeight()) };
    }
    // Ends in the same host tap as DrivenHost::tapAtDisplay, so both views press alike.
    void press(double displayX, double displayY) override { _host.tap(displayX, displayY); }

private:
    // Not owned: the host must outlive this view.
    host::Host& _host;
};

class DrivenHost final : public host::DrivenPhone {
public:
    explicit DrivenHost(host::Host& host)
        : _host(host)
    {
    }

    bool pressPath(const std::string& path) override { return _host.pressPath(path); }
    // Stage coordinates here, display coordinates in tapAtDisplay; neither is converted on the
    // way, so the caller must pick the call that matches its numbers.
    void pressAtStage(double stageX, double stageY) override { _host.pressAtStage(stageX, stageY); }
    void tapAtDisplay(double displayX, double displayY) override { _host.tap(displayX, displayY); }
    void activate() override { _host.activate(); }
    void deactivate() override { _host.deactivate(); }
    void resizeDisplay(int width, int height) override { _host.resizeDisplay(width, height); }
    void wait(int ms) override { _host.wait(ms); }
    sim::ScriptedCameraRoll* scriptedCameraRoll() override { return _host.scriptedCameraRoll(); }

    display::Element* elementAtPath(const std::string& path) const override { return _host.elementAtPath(path); }
    const app::Main& main() const override { return _host.main(); }
    const display::Stage& stage() const override { return _host.stage(); }
    const scene::Artwork& artwork() const override { return _host.artwork(); }
    const std::optional<std::string>& interstitialTag() const override { return _host.interstitialTag(); }
    const qtplatform::WindowGallery* gallery() const override { return _host.gallery(); }
    const qtplatform::WindowSheet* sheet() const override { return _host.sheet(); }
    const audio::MixerSoundSystem& sounds() const override { return _host.sounds(); }
    std::optional<int64_t> virtualNow() const override { return _host.virtualNow(); }
    QImage renderDisplay() const override { return _host.renderDisplay(); }
    void addSystemFaces() override { _host.addSystemFaces(); }

private:
    host::Host& _host;
};

}
