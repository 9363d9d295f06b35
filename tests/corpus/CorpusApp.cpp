/*
 * Runs the app harness on a loader that passes requests to the real one and notes the element made
 * last, then looks for the placed picture among the area's children.
 */
#include "CorpusApp.h"

namespace corpus {

std::unique_ptr<platform::PictureLoad> WatchedPictureLoader::makePictureLoad()
{
    std::unique_ptr<platform::PictureLoad> load = _real.makePictureLoad();
    _latest = dynamic_cast<qtplatform::QtPictureLoad*>(load.get());
    return load;
}

// The harness gets the address of `pictures`, so that member must be declared before `_app`;
// `cameraRoll` refers into the harness and comes after it.
CorpusApp::CorpusApp(qtplatform::QtPictureLoader& loader)
    : pictures(loader)
    , _app(std::make_unique<fixture::AppHarness>(fixture::HarnessOptions { .pictures = &pictures }))
    , cameraRoll(_app->cameraRoll)
{
}

qtplatform::QtPictureLoad* CorpusApp::placedPicture() const
{
    display::Element* area = element("videoCont");
    if (!area)
        return nullptr;
    for (const auto& child : area->children()) {
        if (auto* picture = dynamic_cast<qtplatform::QtPictureLoad*>(child.get()))
            return picture;
    }
    return nullptr;
}

}
