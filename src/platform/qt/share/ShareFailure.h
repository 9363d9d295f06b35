#pragma once

// Why a share, or an action of the share sheet, did not happen: one list of reasons for every
// share backend, each with the word its trace line carries, and the one way a failure is told.

#include "platform/DebugLog.h"
#include "platform/Trace.h"

#include <string>
#include <string_view>

namespace display {
class Picture;
}

namespace qtplatform {

enum class ShareFailure {
    NoScreenshot, // "no-screenshot": the picture is empty
    NotAFolder, // "not-a-folder": the share folder's path names something else
    NoFolder, // "no-folder": the share folder is missing, and it cannot be made
    NotWritable, // "not-writable": no file can be made in the folder
    WriteFailed, // "write-failed": full disk, size limit, I/O error
    NoFreeName, // "no-free-name": others kept taking the next names
    NoWindowSystem, // "no-window-system": no sheet can be shown
    NoPicturesFolder, // "no-pictures-folder": the sheet's Save has nowhere to go
    NotSaved, // "not-saved": the sheet's Save could not write the picture
    NoClipboard, // "no-clipboard": Copy did not reach a clipboard
    NoViewer, // "no-viewer": Open saved the picture, but no program opened it
    NotSent, // "not-sent": Send by e-mail or Open with saved the picture, but no program took it
};

const char* reasonWord(ShareFailure failure);

// Who failed: a share as the app asked for it ("share.failed", "share failed: ..."), or an action
// in the sheet ("sheet.failed", "share sheet: ...").
enum class ShareStep { Share, Sheet };

// One debug-log line with the detail and one trace line with the reason's word.
void reportShareFailure(platform::Trace& trace, platform::DebugLog& log, ShareStep step, ShareFailure failure, const std::string& detail);

// The trace line of every share, whatever the service does with it:
// "share.share LANGUAGE LINK-LENGTH WIDTHxHEIGHT".
void traceShare(platform::Trace& trace, const std::string& language, std::string_view link, const display::Picture& screenshot);

}
