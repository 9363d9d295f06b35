#pragma once

// The one writer of every file the program writes: screenshots, logs and traces, shares, saved
// pictures, caches. Callers make their bytes first (encode the whole picture), then hand them
// over; what sits at the path decides how they are written:
//   absent, or a regular file   replaced whole. The bytes go into an unnamed file (O_TMPFILE) that
//                               is linked into place once it is written and synced, so a reader or
//                               a kill at any moment sees the earlier file or the whole new one and
//                               never a part; a file system without unnamed files gets a named
//                               temporary beside the path instead, renamed into place, and one that
//                               a kill left behind is removed by the next write into that folder
//   a FIFO or a character       written as a stream into what is there, never replaced
//   device (/dev/null, a pipe,  (no create, no truncation)
//   /dev/stdout even through
//   its symbolic link)
//   anything else               refused and left as it was: a symbolic link to anything but a
//                               stream, a folder, a block device, a socket
// A whole file is answered Written only once it and its folder have been synced. A replaced
// file keeps its permission bits (set with fchmod); a new one gets 0644 less the umask, which the
// writer never changes. Bytes are the path's own: names need not be UTF-8.
//   Not  keeping a replaced file's owner, extended attributes or other hard links (they keep the
//        earlier contents); replacing atomically on a file system that has neither unnamed files
//        nor renames; a FIFO with no reader (opening it waits for one, as a shell's redirection
//        does). A broken pipe fails the write instead of ending the program.

#include "platform/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace files {

// What a write does with something already at its path.
enum class Existing {
    Replace, // the rules above
    Keep, // anything at all there (a file, a link, a FIFO) stays, and the answer is NameTaken
};

// A write answers as every call that can fail: done, or one line that names the path ("'out.png'
// is a symbolic link", "cannot write 'out.png': No space left on device") with the system's error
// number where there is one. What Existing::Keep left in place fails with EEXIST: nameTaken().
using WriteResult = platform::Result<>;
bool nameTaken(const WriteResult& result);

WriteResult writeFile(const std::string& path, std::string_view bytes, Existing existing = Existing::Replace);

// Writes `name` in the open folder `folder` whole, as writeFile does a file, for folders that are
// anyone's to plant things in (CacheFolder): nothing is followed or streamed into. Whatever stands
// at the name but a folder (a link, a FIFO, a device, a socket) is replaced by the new file, never
// opened; a folder is refused. `shownPath` names the file in messages.
WriteResult writeFileAt(int folder, const std::string& name, std::string_view bytes, const std::string& shownPath);

// Whether `name` names an entry of a folder itself: not empty, ".", "..", nor holding a '/' or a NUL.
bool isPlainName(std::string_view name);
// Calls `each` with every name in the open folder `folder` but "." and "..", in no order.
void forEachName(int folder, const std::function<void(const char* name)>& each);

// Why writeFile(path, ..., Existing::Replace) would refuse the path as it is now, or empty. For
// options checked before the program starts; the write itself looks again.
std::string refusal(const std::string& path);

// A file written a piece at a time while the program runs (a log, a trace): opened once by the
// same rules, so a regular file is replaced at the start by a new, empty one (never truncated in
// place: another name linked to it keeps its contents) that then grows; a stream is written
// into. Pieces are not synced one by one.
class OutputFile {
public:
    // Refused and failed opens answer the same lines as writeFile.
    static platform::Result<OutputFile> open(const std::string& path);
    // Standard error, which the program was given and does not open.
    static OutputFile standardError();

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Whole or false (a full disk, a closed pipe).
    bool write(std::string_view bytes);

private:
    OutputFile(int fd, bool owned);

    int _fd = -1;
    bool _owned = false;
};

// Tests: whether unnamed files are tried at all, so the named temporary's way can be tried on a
// file system that has them. On by default.
void useUnnamedFiles(bool use);

// The prefix of the named temporaries, which no other file in a folder should have.
inline constexpr std::string_view TEMPORARY_PREFIX = ".scanbooth-partial-";

}
