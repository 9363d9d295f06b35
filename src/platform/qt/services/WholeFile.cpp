#include "platform/qt/services/WholeFile.h"

#include <QBuffer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qtplatform {

namespace {

    bool taken(const std::string& path)
    {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
    }

    bool writeAll(int fd, const QByteArray& bytes)
    {
        const char* at = bytes.constData();
        size_t left = size_t(bytes.size());
        while (left > 0) {
            const ssize_t wrote = ::write(fd, at, left);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            at += wrote;
            left -= size_t(wrote);
        }
        return true;
    }

    // Puts the written temporary file at `path` without replacing anything there, where the file
    // system can say so itself; elsewhere with a look just before the rename.
    int renameKeeping(const std::string& from, const std::string& path)
    {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        if (taken(path))
            return EEXIST;
        return ::rename(from.c_str(), path.c_str()) == 0 ? 0 : errno;
    }

}

WholeFileResult writeWholeFile(const std::string& path, const QByteArray& bytes, bool keepExisting, std::string& detail)
{
    return writeWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, keepExisting, detail);
}

WholeFileResult writeWholeFile(const std::string& path, const std::function<bool(QIODevice&)>& write, bool keepExisting, std::string& detail)
{
    if (keepExisting && taken(path))
        return WholeFileResult::NameTaken;
    std::vector<char> temporary(path.begin(), path.end());
    const char SUFFIX[] = ".partial-XXXXXX";
    temporary.insert(temporary.end(), SUFFIX, SUFFIX + sizeof SUFFIX);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        detail = std::strerror(errno);
        return WholeFileResult::CannotCreate;
    }
    const std::string written = temporary.data();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0644 & ~mask);
    bool whole = false;
    {
        // The contents are made in memory and then written here, so a full disk fails this write
        // rather than one inside an encoder (Qt's PNG writer leaks its copy of the picture when
        // its output fails).
        QBuffer contents;
        contents.open(QIODevice::WriteOnly);
        if (write(contents)) {
            whole = writeAll(fd, contents.data());
            if (!whole)
                detail = std::strerror(errno);
        }
    }
    if (::close(fd) != 0 && whole) {
        whole = false;
        detail = std::strerror(errno);
    }
    if (!whole) {
        if (detail.empty())
            detail = "the file could not be written";
        ::unlink(written.c_str());
        return WholeFileResult::Failed;
    }
    const int error = keepExisting ? renameKeeping(written, path) : (::rename(written.c_str(), path.c_str()) == 0 ? 0 : errno);
    if (error == 0)
        return WholeFileResult::Written;
    ::unlink(written.c_str());
    if (error == EEXIST)
        return WholeFileResult::NameTaken;
    detail = std::strerror(error);
    return WholeFileResult::Failed;
}

}
