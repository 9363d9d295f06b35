/*
 * Writes a file so that its path shows either what was there before or the complete new contents.
 * The bytes go to a temporary file beside the target, which is renamed into place only after
 * writing, flushing and closing have succeeded, and is unlinked otherwise. With keepExisting the
 * name is checked before the work and again at the rename.
 */
#include "platform/qt/WholeFile.h"

#include <QFile>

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

    // lstat does not follow links, so a dangling link counts as taken, as does a path that cannot
    // be examined.
    bool taken(const std::string& path)
    {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
    }

    // Puts the written temporary file at `path` without replacing anything there, where the file
    // system can say so itself; elsewhere with a look just before the rename.
    int renameKeeping(const std::string& from, const std::string& path)
    {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        // These two mean the flag or the call is unsupported; any other error is final.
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
    // sizeof includes the closing null, which mkstemp needs to find the end of its template.
    temporary.insert(temporary.end(), SUFFIX, SUFFIX + sizeof SUFFIX);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        detail = std::strerror(errno);
        return WholeFileResult::CannotCreate;
    }
    const std::string written = temporary.data();
    // mkstemp creates the file for its owner alone, and the mask can only be read by setting it. A
    // mask of 027 gives 0640.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0644 & ~mask);
    bool whole = false;
    {
        // The contents go straight into the temporary file: an encoder need not hold them all.
        QFile file;
        if (file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            whole = write(file) && file.flush();
            if (!whole && detail.empty())
                detail = file.errorString().toStdString();
        }
    }
    // Closing can report a write error that was held back until then.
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
