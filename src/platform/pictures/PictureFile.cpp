#include "platform/pictures/PictureFile.h"

#include "platform/PrintableText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pictures {

namespace {

    // What the file is, when it is not a regular file.
    std::string kindOf(mode_t mode)
    {
        if (S_ISDIR(mode))
            return "a folder";
        if (S_ISFIFO(mode))
            return "a named pipe";
        if (S_ISSOCK(mode))
            return "a socket";
        if (S_ISCHR(mode) || S_ISBLK(mode))
            return "a device";
        return "not a regular file";
    }

    // Closes the descriptor on every way out.
    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : _fd(fd)
        {
        }
        ~Descriptor()
        {
            if (_fd >= 0)
                ::close(_fd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return _fd; }

    private:
        int _fd;
    };

}

std::string printablePath(const std::string& path) { return platform::printableText(path); }

FileBytes readRegularFile(const std::string& path, int64_t maxBytes)
{
    const std::string shown = printablePath(path);
    if (path.empty())
        return platform::Failure { "no file was named" };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever. It changes
    // nothing for a regular file, which is all that is read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return platform::Failure { "no such file: " + shown };
        // A socket cannot be opened at all; it is named for what it is all the same.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return platform::Failure { kindOf(info.st_mode) + ", not a picture: " + shown };
        return platform::Failure { "cannot open " + shown + ": " + std::strerror(error) };
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return platform::Failure { "cannot examine " + shown + ": " + std::strerror(errno) };
    if (!S_ISREG(info.st_mode))
        return platform::Failure { kindOf(info.st_mode) + ", not a picture: " + shown };
    if (info.st_size > maxBytes)
        return platform::Failure { "the file is too large (" + std::to_string(info.st_size >> 20) + " MB, at most " + std::to_string(maxBytes >> 20)
            + " MB): " + shown };

    // The size is only a hint (the file may grow while it is read): the read stops one byte past
    // the limit, which is enough to tell that the limit was passed.
    const auto grewTooLarge = [&] {
        return platform::Failure { "the file is too large (more than " + std::to_string(maxBytes >> 20) + " MB): " + shown };
    };
    QByteArray bytes;
    const int64_t expected = std::max<int64_t>(0, info.st_size);
    // Reserved first: a resize alone rounds the block up to the next power of two, and the bytes
    // held count against the decode's budget.
    bytes.reserve(qsizetype(std::min(expected, maxBytes) + 1));
    bytes.resize(qsizetype(std::min(expected, maxBytes) + 1));
    int64_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return grewTooLarge();
            bytes.resize(qsizetype(std::min<int64_t>(maxBytes + 1, filled * 2 + 4096)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return platform::Failure { "cannot read " + shown + ": " + std::strerror(errno) };
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return grewTooLarge();
    bytes.resize(qsizetype(filled));
    return bytes;
}

}
