#pragma once

// Opening an address on a Linux desktop or phone, through the desktop's own choice of program for
// each kind of address (GIO's default handlers: mimeapps.list and the installed desktop entries).
//   Supports  store addresses: Linux has no store of the Android or iOS kind, so an address of
//             the Play Store ("market:") or the App Store ("itms-apps:") goes to the software
//             centre as appstream://ID where a program handles "appstream:", else the app's
//             download page to the web browser; any other address as it is; a failure to open
//             anything is one debug-log line and one trace line, "browser.failed REASON"
//             (REASON no-handler or launch-failed); what opened is traced as "browser.opened ADDRESS"
//   Not       telling the app (it never asks), or waiting for the program it started

#include "platform/Browser.h"
#include "platform/DebugLog.h"
#include "platform/Trace.h"

#include <string>

namespace qtplatform {

// Starts the program the desktop chose for `address`'s scheme (or file type) with it; false, with
// `why`, when there is none or it cannot be started.
bool openWithDefaultProgram(const std::string& address, std::string& why);

class SystemBrowser final : public platform::Browser {
public:
    // `appId` names the app in the software centre, `downloadLink` is its web page.
    SystemBrowser(std::string appId, std::string downloadLink, platform::DebugLog& log, platform::Trace& trace);
    void open(std::string_view address) override;

    // Where a store address goes on this system; any other address is itself.
    std::string destination(std::string_view address) const;

    // The REASON words of "browser.failed REASON".
    static constexpr const char* NO_HANDLER = "no-handler";
    static constexpr const char* LAUNCH_FAILED = "launch-failed";

private:
    std::string _appId;
    std::string _downloadLink;
    platform::DebugLog& _log;
    platform::Trace& _trace;
};

}
