#include "CorpusApp.h"

#include "FixtureArtwork.h"

#include "share/ShareButton.h"
#include "share/feedbackcopy_4.h"

#include <gtest/gtest.h>

namespace corpus {

std::unique_ptr<platform::PictureLoad> WatchedPictureLoader::makePictureLoad()
{
    std::unique_ptr<platform::PictureLoad> load = _real.makePictureLoad();
    _latest = dynamic_cast<qtplatform::QtPictureLoad*>(load.get());
    return load;
}

CorpusApp::CorpusApp(qtplatform::QtPictureLoader& loader)
    : pictures(loader)
{
    scene::ArtworkLoad load = scene::loadArtwork(fixture::filesFrom(fixture::artworkFiles()));
    if (!load.artwork)
        ADD_FAILURE() << load.error;
    _artwork = std::move(load.artwork);
    _builder = std::make_unique<scene::SceneBuilder>(*_artwork);
    _builder->registerClass("ShareButton", [this](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<share::ShareButton>(std::move(parts), share::ShareButtonServices { share, device, log });
    });
    _builder->registerClass("feedbackcopy_4", [this](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<share::feedbackcopy_4>(std::move(parts), share::OverlayServices { clock, device, browser });
    });
    _stage = std::make_unique<display::Stage>(_artwork->stageWidth, _artwork->stageHeight);
    app::MainServices services { clock, random, sounds, lifecycle, log, cameras, cameraRoll, pictures, ads };
    auto main = std::make_unique<app::Main>(*_builder, services);
    _main = main.get();
    _stage->addChild(std::move(main));
}

CorpusApp::~CorpusApp() { _stage.reset(); }

display::Element* CorpusApp::element(const std::string& name) const { return _main->childByName(name); }

bool CorpusApp::shown(const std::string& name) const
{
    display::Element* e = element(name);
    return e && e->visible();
}

void CorpusApp::press(const std::string& name)
{
    display::Element* e = element(name);
    ASSERT_NE(e, nullptr) << "no element " << name;
    display::Rect r = e->transformTo(nullptr).mapRect(e->contentBounds());
    _stage->press({ r.x + r.w / 2, r.y + r.h / 2 });
}

qtplatform::QtPictureLoad* CorpusApp::placedPicture() const
{
    display::Element* area = element("videoCont");
    if (!area)
        return nullptr;
    for (const auto& child : area->children())
        if (auto* picture = dynamic_cast<qtplatform::QtPictureLoad*>(child.get()))
            return picture;
    return nullptr;
}

}
