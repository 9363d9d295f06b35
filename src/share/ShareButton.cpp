#include "share/ShareButton.h"

#include "BuildConfig.h"
#include "platform/display/tree/Stage.h"
#include "share/ShareMessages.h"

namespace share {

ShareButton::ShareButton(scene::ElementParts parts, ShareButtonServices services)
    : display::Element(parts.name)
    , _services(services)
{
    setGraphic(parts.frames.front());
    parts.adoptInto(*this);
    addPressHandler(this, &ShareButton::mainBtnHandler);
    _services.share.prepare();
}

void ShareButton::mainBtnHandler(const display::Press& press)
{
    _services.log.write("main");
    display::Stage* display = stage();
    if (!display)
        return;
    // The whole display drawn onto a transparent picture of its size, with smoothing: the display
    // keeps its last frame so, and hands over a copy, redrawing only what changed since.
    _bitmapdata = display->screenshot();
    shareBtnHandler(press);
}

void ShareButton::shareBtnHandler(const display::Press&)
{
    _services.log.write("share");
    platform::ShareOptions options;
    std::string_view message = shareMessage(_services.device.languageCode());
    _services.share.share(message, _bitmapdata, config::DOWNLOAD_LINK, options);
}

}
