#include "PortApp.h"

#include "platform/display/tree/Stage.h"
#include "scene/Artwork.h"
#include "scene/SceneBuilder.h"

namespace port {

platform::Result<std::unique_ptr<PortApp>> PortApp::start(std::unique_ptr<platform::Timers> timers)
{
    std::unique_ptr<PortApp> app(new PortApp(std::move(timers)));
    TRY_ASSIGN(app->_artwork, scene::loadArtwork(scene::builtInArtworkFiles()));
    app->_builder = std::make_unique<scene::SceneBuilder>(*app->_artwork);
    share::registerAppClasses(*app->_builder, app->_backends.appClassServices());
    app->_stage = std::make_unique<display::Stage>(app->_artwork->stageWidth, app->_artwork->stageHeight);
    // PORT: the bundled fonts (scene::Artwork::fonts) go to the platform's text renderer before
    // anything is drawn, and the sounds (Artwork::sounds) to the sound system.
    app->_main = &app::Main::createOn(*app->_stage, *app->_builder, app->_backends.mainServices());
    return app;
}

PortApp::~PortApp()
{
    // The display goes first: its elements hold on to the services.
    _stage.reset();
}

}
