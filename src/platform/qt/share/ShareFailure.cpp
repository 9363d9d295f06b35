/*
 * Turns a failure into a fixed word and tells it twice: the free-form detail goes to the debug
 * log, the word alone to the trace, so no path or message text enters the trace through a failure.
 */
#include "platform/qt/share/ShareFailure.h"

#include "platform/display/drawing/Picture.h"

namespace qtplatform {

const char* reasonWord(ShareFailure failure)
{
    switch (failure) {
    case ShareFailure::NoScreenshot:
        return "no-screenshot";
    case ShareFailure::NotAFolder:
        return "not-a-folder";
    case ShareFailure::NoFolder:
        return "no-folder";
    case ShareFailure::NotWritable:
        return "not-writable";
    case ShareFailure::WriteFailed:
        return "write-failed";
    case ShareFailure::NoFreeName:
        return "no-free-name";
    case ShareFailure::NoWindowSystem:
        return "no-window-system";
    case ShareFailure::NoPicturesFolder:
        return "no-pictures-folder";
    case ShareFailure::NotSaved:
        return "not-saved";
    case ShareFailure::NoClipboard:
        return "no-clipboard";
    case ShareFailure::NoViewer:
        return "no-viewer";
    case ShareFailure::NotSent:
        return "not-sent";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers that
    // check switches over enums can warn when a new reason lacks its word.
    return "unknown";
}

void reportShareFailure(platform::Trace& trace, platform::DebugLog& log, ShareStep step, ShareFailure failure, const std::string& detail)
{
    const bool sheet = step == ShareStep::Sheet;
    log.write(std::string(sheet ? "share sheet: " : "share failed: ") + detail);
    trace.line(std::string(sheet ? "sheet.failed " : "share.failed ") + reasonWord(failure));
}

void traceShare(platform::Trace& trace, const std::string& language, std::string_view link, const display::Picture& screenshot)
{
    // The link's length is in bytes, and its text stays out: "en", a 24-byte link and a 1080 by
    // 1920 picture give "share.share en 24 1080x1920".
    trace.line("share.share " + language + " " + std::to_string(link.size()) + " " + std::to_string(screenshot.width()) + "x"
        + std::to_string(screenshot.height()));
}

}
