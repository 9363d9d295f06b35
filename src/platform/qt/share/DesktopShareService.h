#pragma once

// The desktop's stand-in for a share sheet when a folder is given (--share-dir): each share becomes
// DIR/share-N.png (the screenshot) and DIR/share-N.txt (message, link, title and options).
//   Supports  numbering after the highest share-N already in the folder, so a new run never
//             overwrites an earlier one; each file encoded first and written whole or not at all by
//             the file writer (FileWriter.h), so a kill or a full disk leaves no partial file; never
//             writing over or through anything at a share's name; a share that fails
//             leaves neither file behind and says why in one debug-log line and one trace line,
//             "share.failed REASON"
//   Not       telling the app anything (it never asks), or sharing anywhere but the folder

#include "platform/DebugLog.h"
#include "platform/ShareService.h"
#include "platform/Trace.h"

#include <cstdint>
#include <string>

namespace qtplatform {

class DesktopShareService final : public platform::ShareService {
public:
    // An empty `folder` only traces each share.
    DesktopShareService(std::string folder, std::string language, platform::Trace& trace, platform::DebugLog& log);
    void prepare() override;
    void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options) override;

    // The REASON words of "share.failed REASON".
    static constexpr const char* NO_SCREENSHOT = "no-screenshot"; // the picture is empty
    static constexpr const char* NOT_A_FOLDER = "not-a-folder"; // the path names something else
    static constexpr const char* NO_FOLDER = "no-folder"; // missing, and it cannot be made
    static constexpr const char* NOT_WRITABLE = "not-writable"; // no file can be made in it
    static constexpr const char* WRITE_FAILED = "write-failed"; // full disk, size limit, I/O error
    static constexpr const char* NO_FREE_NAME = "no-free-name"; // others kept taking the next names

private:
    struct Failure {
        const char* reason = nullptr;
        std::string detail; // for the debug log
    };
    enum class Outcome { Written, NameTaken, Failed };

    bool ensureFolder(Failure& failure) const;
    Outcome writeShare(uint64_t number, const std::string& text, const display::Picture& screenshot, Failure& failure) const;
    void fail(const Failure& failure);

    std::string _folder;
    std::string _language;
    platform::Trace& _trace;
    platform::DebugLog& _log;
    uint64_t _next = 1; // never reuse a number this run has written, even if its files went away
};

// The trace line of every share, whatever the service does with it:
// "share.share LANGUAGE LINK-LENGTH WIDTHxHEIGHT".
void traceShare(platform::Trace& trace, const std::string& language, std::string_view link, const display::Picture& screenshot);

// The number after the highest share-N.png or share-N.txt in `folder` (files, folders and symlinks,
// broken ones included); 1 for an empty or missing folder.
uint64_t nextShareNumber(const std::string& folder);

}
