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
#include "platform/qt/share/ShareFailure.h"

#include <cstdint>
#include <string>

namespace qtplatform {

class DesktopShareService final : public platform::ShareService {
public:
    // An empty `folder` only traces each share.
    DesktopShareService(std::string folder, std::string language, platform::Trace& trace, platform::DebugLog& log);
    void prepare() override;
    void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options) override;

private:
    struct Failure {
        qtplatform::ShareFailure reason = qtplatform::ShareFailure::WriteFailed;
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

// The number after the highest share-N.png or share-N.txt in `folder` (files, folders and symlinks,
// broken ones included); 1 for an empty or missing folder.
uint64_t nextShareNumber(const std::string& folder);

}
