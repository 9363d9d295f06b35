#pragma once

// The Qt share service's default: each share opens the share sheet (qtplatform::ShareSheet) over
// the app's window and returns at once; the app keeps running behind it.
//   Supports  one sheet at a time (a new share replaces an open sheet); the share's title, picture,
//             message and link in the sheet; no sheet, one debug-log line and "share.failed
//             no-window-system" where no widgets can be shown
//   Not       telling the app anything (it never asks)

#include "platform/DebugLog.h"
#include "platform/ShareService.h"
#include "platform/Trace.h"

#include <QPointer>

#include <string>

namespace qtplatform {

class ShareSheet;

class SheetShareService final : public platform::ShareService {
public:
    SheetShareService(std::string language, platform::Trace& trace, platform::DebugLog& log);
    ~SheetShareService() override;
    void prepare() override;
    void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options) override;

    // The open sheet, or null.
    qtplatform::ShareSheet* sheet() const;

private:
    std::string _language;
    platform::Trace& _trace;
    platform::DebugLog& _log;
    QPointer<qtplatform::ShareSheet> _sheet;
};

}
