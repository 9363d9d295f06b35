#pragma once

// Opening an address on a Linux desktop or phone, through the desktop's own choice of program for
// each kind of address (GIO's default handlers: mimeapps.list and the installed desktop entries).
//   Supports  store addresses: Linux has no store of the Android or iOS kind, so an address of
//             the Play Store ("market:") or the App Store ("itms-apps:") goes to the software
//             centre as appstream://ID where a program handles "appstream:", else the app's
//             download page to the web browser; any other address as it is; a failure to open
//             anything is one debug-log line and one trace line, "browser.failed REASON"
//             (REASON no-handler or launch-failed); what opened is traced as "browser.opened ADDRESS"
//             the program started is handed the launch the window asked the shell for (an
//             xdg-activation token, a startup id), in its environment and, for a program started
//             over the bus, in the bus's call, so it comes to the front over the app
//   Not       telling the app (it never asks), or waiting for the program it started

#include "platform/Browser.h"
#include "platform/DebugLog.h"
#include "platform/Trace.h"

#include <functional>
#include <string>

namespace qtplatform {

// What a program started for the person is handed, so the shell brings it to the front: the
// xdg-activation token (Wayland) and the startup id (X11); either may be empty.
struct LaunchIds {
    std::string activationToken;
    std::string startupId;
};
// Asked at each launch (the window's shell gives a token for each); none gives none.
using LaunchIdsSource = std::function<LaunchIds()>;

// Starts the program the desktop chose for `address`'s scheme (or file type) with it, handed
// `launch`; false, with `why`, when there is none or it cannot be started.
bool openWithDefaultProgram(const std::string& address, std::string& why, const LaunchIds& launch = {});

class SystemBrowser final : public platform::Browser {
public:
    // `appId` names the app in the software centre, `downloadLink` is its web page.
    SystemBrowser(std::string appId, std::string downloadLink, platform::DebugLog& log, platform::Trace& trace, LaunchIdsSource launch = {});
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
    LaunchIdsSource _launch;
};

}
