#pragma once

#include <string>
#include <string_view>

namespace display {
class Picture;
}

namespace platform {

struct ShareOptions {
    // Where the share sheet is presented from, on devices that present it from a point.
    double presentX = 100, presentY = 100, presentWidth = 100, presentHeight = 0;
    std::string title = "Share with ...";
    bool openIn = true; // also offer apps that open the shared content
};

// The device's share sheet. Both operations return at once; the app never learns whether the user
// shared, cancelled or the share failed.
class ShareService {
public:
    virtual ~ShareService() = default;
    // Makes the service ready; called whenever a share control is made. A repeated call leaves it
    // ready.
    virtual void prepare() = 0;
    virtual void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const ShareOptions& options) = 0;
};

// A device without a share sheet.
class NullShareService final : public ShareService {
public:
    void prepare() override { }
    void share(std::string_view, const display::Picture&, std::string_view, const ShareOptions&) override { }
};

}
