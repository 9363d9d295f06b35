/*
 * Opens or makes one folder beneath a parent and keeps its descriptor, through which later reads,
 * writes, listings and removals resolve bare names. Reading goes from a name to an openRegular
 * check, then to a RegularFile whose recorded size bounds the read; writing and listing are handed
 * to writeFileAt and forEachName. Both classes own their descriptor alone, with -1 meaning none,
 * and the stored path serves messages, not lookups.
 */
#include "platform/files/CacheFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace files {

namespace {

    std::string quoted(const std::string& path) { return "'" + path + "'"; }

}

RegularFile::RegularFile(int fd, const struct stat& about)
    : _fd(fd)
    , _about(about)
{
}

// The source is left at -1, so its destructor closes nothing and it tests false, though its
// recorded facts remain.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1))
    , _about(other._about)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (_fd >= 0)
            ::close(_fd);
        _fd = std::exchange(other._fd, -1);
        _about = other._about;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (_fd >= 0)
        ::close(_fd);
}

// pread takes its offset from the caller and leaves the file's own position alone, so calls do not
// depend on each other. Asked for 10 bytes at 0 and given 6, the loop goes on for 4 at offset 6. A
// size of 0 succeeds without a read.
bool RegularFile::readAt(void* into, size_t size, int64_t offset) const
{
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(_fd, at, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file before the range was filled, as when the file shrank after it
        // was opened.
        if (got <= 0)
            return false;
        at += got;
        size -= size_t(got);
        offset += got;
    }
    return true;
}

platform::Result<CacheFolder> CacheFolder::open(const std::string& parent, const std::string& name)
{
    const std::string path = parent + "/" + name;
    if (!isPlainName(name))
        return platform::Failure { quoted(path) + " names no folder" };
    // The parent is the user's choice, a link to another disk as likely as not: it is followed.
    const int above = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (above < 0)
        return platform::Failure { "cannot open " + quoted(parent) + ": " + std::strerror(errno) };
    // mkdirat makes nothing through a link at the name (EEXIST), and the open follows none.
    const bool made = ::mkdirat(above, name.c_str(), 0700) == 0 || errno == EEXIST;
    // Kept at once, since the openat and close below may overwrite errno; openError is kept for
    // the same reason.
    const int error = errno;
    const int fd = made ? ::openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    const int openError = errno;
    ::close(above);
    if (!made)
        return platform::Failure { quoted(path) + " cannot be made: " + std::strerror(error) };
    if (fd < 0) {
        // A link or a plain file at the name ends up here, as ELOOP or ENOTDIR.
        const bool planted = openError == ELOOP || openError == ENOTDIR;
        return platform::Failure { quoted(path) + (planted ? " is not a folder of its own" : " cannot be opened: " + std::string(std::strerror(openError))) };
    }
    struct stat about {};
    if (::fstat(fd, &about) != 0 || !S_ISDIR(about.st_mode)) {
        ::close(fd);
        return platform::Failure { quoted(path) + " is not a folder of its own" };
    }
    return CacheFolder(fd, path);
}

CacheFolder::CacheFolder(int fd, std::string path)
    : _fd(fd)
    , _path(std::move(path))
{
}

// A moved-from folder holds -1, which is not AT_FDCWD, so its calls fail rather than reach the
// working directory.
CacheFolder::CacheFolder(CacheFolder&& other) noexcept
    : _fd(std::exchange(other._fd, -1))
    , _path(std::move(other._path))
{
}

CacheFolder& CacheFolder::operator=(CacheFolder&& other) noexcept
{
    if (this != &other) {
        if (_fd >= 0)
            ::close(_fd);
        _fd = std::exchange(other._fd, -1);
        _path = std::move(other._path);
    }
    return *this;
}

CacheFolder::~CacheFolder()
{
    if (_fd >= 0)
        ::close(_fd);
}

RegularFile CacheFolder::openRegular(const std::string& name) const
{
    if (!isPlainName(name))
        return {};
    // A look first, so that nothing but a regular file is ever opened: opening a FIFO may wait,
    // and opening a device may do something. O_NONBLOCK and the second look guard against a swap
    // in between.
    struct stat looked {};
    if (::fstatat(_fd, name.c_str(), &looked, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(looked.st_mode))
        return {};
    const int fd = ::openat(_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat about {};
    // Device and inode together identify a file, so even another regular file swapped in after the
    // look is dropped.
    if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode) || about.st_ino != looked.st_ino || about.st_dev != looked.st_dev) {
        ::close(fd);
        return {};
    }
    return RegularFile(fd, about);
}

platform::Result<std::string> CacheFolder::read(const std::string& name, int64_t limit) const
{
    const RegularFile file = openRegular(name);
    if (!file)
        return platform::Failure { quoted(pathOf(name)) + " is no regular file" };
    // Checked before the buffer is allocated: with a limit of 100, a file of 100 bytes is read and
    // one of 101 refused.
    if (file.size() > limit)
        return platform::Failure { quoted(pathOf(name)) + " is larger than " + std::to_string(limit) + " bytes" };
    std::string bytes(size_t(file.size()), '\0');
    if (!file.readAt(bytes.data(), bytes.size(), 0))
        return platform::Failure { "cannot read " + quoted(pathOf(name)) };
    return bytes;
}

WriteResult CacheFolder::write(const std::string& name, std::string_view bytes) const
{
    return writeFileAt(_fd, name, bytes, pathOf(name));
}

void CacheFolder::forEachRegularFile(const std::function<void(const std::string& name, const struct stat& about)>& each) const
{
    forEachName(_fd, [&](const char* name) {
        struct stat about {};
        // A name that vanished since it was listed fails the look and is passed over.
        if (::fstatat(_fd, name, &about, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(about.st_mode))
            each(name, about);
    });
}

bool CacheFolder::remove(const std::string& name) const
{
    // unlinkat acts on the name itself, so a link goes and its target stays.
    return isPlainName(name) && ::unlinkat(_fd, name.c_str(), 0) == 0;
}

}
