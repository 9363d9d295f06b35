#pragma once

// A folder of the program's own that holds only what makes it faster (the raster cache, the record
// of the system's faces), trusted for nothing: anyone may have planted links, FIFOs or devices in
// it, or made it a link to a folder of someone else's.
//   Supports  the folder opened once, without following a link at its own name, and everything
//             in it reached through its descriptor; regular files only: a link, FIFO, device or
//             socket at a name is never opened (reading skips it, writing replaces it by the new
//             file); files written whole by the program's writer (writeFileAt), never streamed
//   Not       sharing the folder between users; a folder whose parent is not the user's (the
//             parent, $XDG_CACHE_HOME, is the user's own choice and may well be a link)
// A folder that cannot be opened or used costs only the speed it would have given: its callers
// draw and look up what they would have read.

#include "platform/Result.h"
#include "platform/files/FileWriter.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace files {

// A regular file open for reading, closed when it goes.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(int fd, const struct stat& about);
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    explicit operator bool() const { return _fd >= 0; }
    int descriptor() const { return _fd; }
    int64_t size() const { return int64_t(_about.st_size); }
    const struct stat& about() const { return _about; }
    // Exactly `size` bytes from `offset`, or false.
    bool readAt(void* into, size_t size, int64_t offset) const;

private:
    int _fd = -1;
    struct stat _about {};
};

class CacheFolder {
public:
    // `name` in `parent`, made (mode 0700) when missing. Refused when the name holds anything but
    // a folder, a link to one included, or the parent cannot be opened.
    static platform::Result<CacheFolder> open(const std::string& parent, const std::string& name);

    CacheFolder(CacheFolder&& other) noexcept;
    CacheFolder& operator=(CacheFolder&& other) noexcept;
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;
    ~CacheFolder();

    // Where the folder was when it was opened, for messages and tests.
    const std::string& path() const { return _path; }
    std::string pathOf(std::string_view name) const { return _path + "/" + std::string(name); }

    // The regular file at `name`, or none: a missing name, and anything that is not a regular
    // file, are none alike, and are never opened.
    RegularFile openRegular(const std::string& name) const;
    // A regular file's bytes when it holds at most `limit` of them.
    platform::Result<std::string> read(const std::string& name, int64_t limit) const;
    // Whole, synced; replaces whatever but a folder stands at the name.
    WriteResult write(const std::string& name, std::string_view bytes) const;
    // Calls `each` with the name and facts of every regular file in the folder (no link, FIFO,
    // device, socket or folder), in no order.
    void forEachRegularFile(const std::function<void(const std::string& name, const struct stat& about)>& each) const;
    // Takes the name out of the folder; a folder at it stays.
    bool remove(const std::string& name) const;

private:
    CacheFolder(int fd, std::string path);

    int _fd = -1;
    std::string _path;
};

}
