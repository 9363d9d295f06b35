#pragma once

// The Qt share service's default: each share opens the share sheet and returns at once; the app
// keeps running behind it. On a phone-sized window the sheet is part of the window (the window's
// presenter shows a WindowSheet over the display); over a larger window it is a dialog
// (qtplatform::ShareSheet).
//   Supports  one sheet at a time (a new share replaces an open sheet); the share's title, picture
//             (named after the result it shows), message and link in the sheet; Send by e-mail and
//             Open with where the portal offers them (asked once, at the first prepare); no sheet, one
//             debug-log line and "share.failed no-window-system" where no widgets can be shown
//   Not       telling the app anything (it never asks)

#include "platform/DebugLog.h"
#include "platform/ShareService.h"
#include "platform/Trace.h"
#include "platform/qt/share/PortalSend.h"
#include "platform/qt/share/ShareSheetActions.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace qtplatform {

class ShareSheet;

class SheetShareService final : public platform::ShareService {
public:
    SheetShareService(std::string language, platform::Trace& trace, platform::DebugLog& log);
    ~SheetShareService() override;
    void prepare() override;
    void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options) override;

    // The window shows the sheet itself where it is phone-sized: the presenter takes the content
    // and answers true, or false to leave it to the dialog. It also names the picture.
    struct Presenter {
        std::function<QString()> pictureName;
        std::function<bool(qtplatform::ShareSheetContent&, qtplatform::ShareSheetServices&)> present;
    };
    void setPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    // The open dialog, or null (also while the window shows the sheet).
    qtplatform::ShareSheet* sheet() const;
    // What the portal offers of the sends, once it has answered (none before).
    const qtplatform::SendOffers& sendOffers() const { return _offers; }

private:
    void offerSends(qtplatform::ShareSheetServices& services);

    std::string _language;
    platform::Trace& _trace;
    platform::DebugLog& _log;
    Presenter _presenter;
    QPointer<qtplatform::ShareSheet> _sheet;
    std::unique_ptr<qtplatform::PortalSend> _send; // made at the first prepare where a bus is known
    qtplatform::SendOffers _offers;
};

}
