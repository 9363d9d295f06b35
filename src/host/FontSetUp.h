#pragma once

#include "platform/Result.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {
class CacheFolder;
}
namespace scene {
class FileBytes;
}

namespace host {

// The faces the program draws with: the artwork's bundled faces handed to Qt, and the system's
// faces behind them where the device's language needs letters the bundled ones lack. Which system
// faces those are is remembered in the cache folder, so a later run adds them alone.
class FontSetUp {
public:
    // Hands Qt the artwork's bundled faces, each once however many hosts a process makes; `fonts`
    // is emptied.
    static platform::Result<> addBundled(std::vector<scene::FileBytes>& fonts);
    // Puts the system's faces behind the bundled ones where `language`, or its share message,
    // needs them; `cacheFolder` (may be null) holds the record of which they are.
    void addSystemFacesWhereNeeded(const std::string& language, const files::CacheFolder* cacheFolder);
    // Puts all the system's faces behind the bundled ones (the tour's language sheet).
    static void addSystemFaces() { addSystemFacesFor({}, {}); }
    // The record of the system's faces to write once the first frame is drawn (name, bytes), when
    // one was missing or no longer held; empty otherwise. Taken once.
    std::pair<std::string, std::string> takeFaceRecord() { return std::exchange(_faceRecord, {}); }

private:
    static void addSystemFacesFor(std::string_view language, const QString& text);

    std::pair<std::string, std::string> _faceRecord;
};

}
