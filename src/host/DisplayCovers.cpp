/*
 * Creates the share sheet and the gallery, ties them to the services that open them, and builds
 * press routing and painting on top of both. Those two are given references to the covers, which
 * sets the order of making and of destruction.
 */
#include "host/DisplayCovers.h"

#include "host/Backends.h"
#include "host/GalleryOverDisplay.h"
#include "host/PaintedDisplay.h"
#include "host/PressRouting.h"
#include "host/SheetOverDisplay.h"
#include "platform/qt/share/SheetShareService.h"

namespace host {

DisplayCovers::DisplayCovers(display::Stage& stage, sim::Interstitial* interstitial, Backends& backends, std::function<std::string()> resultCreature)
    : _sheet(std::make_unique<SheetOverDisplay>(stage, std::move(resultCreature)))
    , _gallery(std::make_unique<GalleryOverDisplay>(stage, backends.trace()))
{
    if (qtplatform::SheetShareService* shares = backends.sheetShares())
        _sheet->presentFor(*shares);
    // With a scripted picker there is no dialog roll, so the gallery exists but is never attached
    // to one here.
    if (qtplatform::FileDialogCameraRoll* roll = backends.fileDialogRoll()) {
        _gallery->presentFor(*roll);
        backends.alsoSettle([this] { _gallery->settle(); });
    }
    _presses = std::make_unique<PressRouting>(stage, interstitial, *_sheet, *_gallery);
    _painted = std::make_unique<PaintedDisplay>(stage, interstitial, *_sheet, *_gallery);
}

DisplayCovers::~DisplayCovers()
{
    // Press routing and painting go first, since they were handed the sheet and the gallery.
    _presses.reset();
    _painted.reset();
    _sheet.reset();
    _gallery.reset();
}

void DisplayCovers::resize(int width, int height, double pixelRatio)
{
    _sheet->resize(width, height);
    _gallery->resize(width, height, pixelRatio);
}

}
