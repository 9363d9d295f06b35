#pragma once

#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareService.h"
#include "platform/display/tree/Element.h"
#include "platform/display/drawing/Picture.h"
#include "scene/SceneBuilder.h"

namespace share {

struct ShareButtonServices {
    platform::ShareService& share;
    platform::DeviceInfo& device;
    platform::DebugLog& log;
};

// The share control: a press captures the whole display and hands it, with the message in the
// device's language and the download link, to the share sheet. It handles its own presses.
class ShareButton final : public display::Element {
public:
    ShareButton(scene::ElementParts parts, ShareButtonServices services);

    const display::Picture& screenshot() const { return _bitmapdata; }

private:
    void mainBtnHandler(const display::Press& press);
    void shareBtnHandler(const display::Press& press);

    ShareButtonServices _services;
    display::Picture _bitmapdata; // the latest screenshot; empty until the first press
};

}
