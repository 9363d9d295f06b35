// The file writer, in the order of its sections (each opens with a [SECTION] line):
//   The look          what stands at a path and which way it is written (lookAt)
//   Streams           every byte through short writes and signals; a stream opened and checked
//   Whole files       temporaries and the folder's lock, unnamed files, the move into place
//   The calls         writeFile, writeFileAt, refusal, OutputFile

#include "platform/files/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

namespace {

    std::atomic<bool> unnamedFiles { true };

    constexpr mode_t NEW_FILE_MODE = 0644;
    constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

    // Closes the descriptor on every way out.
    class Descriptor {
    public:
        explicit Descriptor(int fd = -1)
            : _fd(fd)
        {
        }
        ~Descriptor() { reset(); }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return _fd; }
        void reset(int fd = -1)
        {
            if (_fd >= 0)
                ::close(_fd);
            _fd = fd;
        }

    private:
        int _fd;
    };

    std::string quoted(const std::string& path) { return "'" + path + "'"; }

    WriteResult written() { return platform::Done {}; }
    WriteResult refused(const std::string& path, const char* what) { return platform::Failure { quoted(path) + " is " + what }; }
    WriteResult failed(const std::string& path, int error)
    {
        return platform::Failure { "cannot write " + quoted(path) + ": " + std::strerror(error), error };
    }
    WriteResult taken(const std::string& path) { return platform::Failure { quoted(path) + " is taken", EEXIST }; }

    // [SECTION] The look

    // What the writer does with a path, from one look at it.
    enum class Way { Whole, Stream, Refuse, Unreadable };

    struct Look {
        Way way = Way::Unreadable;
        bool present = false; // something sits at the path, of whatever kind
        bool followLink = false; // a stream reached through a symbolic link
        std::optional<mode_t> keptMode; // the permission bits of the file a write replaces
        const char* refusedAs = nullptr; // "a folder", ...
        int error = 0; // why the path could not be looked at
    };

    bool isStream(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

    const char* kindName(mode_t mode)
    {
        if (S_ISLNK(mode))
            return "a symbolic link";
        if (S_ISDIR(mode))
            return "a folder";
        if (S_ISBLK(mode))
            return "a block device";
        if (S_ISSOCK(mode))
            return "a socket";
        return "neither a file nor a stream";
    }

    Look lookAt(const std::string& path)
    {
        Look look;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            look.error = errno;
            look.way = errno == ENOENT ? Way::Whole : Way::Unreadable;
            return look;
        }
        look.present = true;
        if (S_ISREG(info.st_mode)) {
            look.way = Way::Whole;
            look.keptMode = info.st_mode & 0777;
            return look;
        }
        if (isStream(info.st_mode)) {
            look.way = Way::Stream;
            return look;
        }
        // A link is followed only to a stream: /dev/stdout is one. Any other target would be
        // written through (a file elsewhere) or replaced by a file (the link itself).
        struct stat target {};
        if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &target) == 0 && isStream(target.st_mode)) {
            look.way = Way::Stream;
            look.followLink = true;
            return look;
        }
        look.way = Way::Refuse;
        look.refusedAs = kindName(info.st_mode);
        return look;
    }

    // [SECTION] Streams

    // Writes every byte, through short writes and signals. A reader that went away fails the
    // write with EPIPE rather than ending the program: SIGPIPE is held back for the call and the
    // one it caused is taken off the thread.
    int writeAll(int fd, std::string_view bytes)
    {
        sigset_t pipe;
        sigset_t before;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &before);
        sigset_t pending;
        sigpending(&pending);
        const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
        int error = 0;
        while (!bytes.empty()) {
            const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0) {
                error = wrote < 0 ? errno : EIO;
                break;
            }
            bytes.remove_prefix(size_t(wrote));
        }
        if (error == EPIPE && !pendingBefore) {
            const timespec now {};
            while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) { }
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return error;
    }

    // Opens what lookAt found to be a stream, and makes sure the opened thing still is one: a
    // file put there since the look is never written into.
    int openStream(const std::string& path, const Look& look, WriteResult& result)
    {
        const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (look.followLink ? 0 : O_NOFOLLOW);
        int fd;
        do
            fd = ::open(path.c_str(), flags);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            result = errno == ELOOP ? refused(path, "a symbolic link") : failed(path, errno);
            return -1;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !isStream(info.st_mode)) {
            ::close(fd);
            result = refused(path, "no longer a stream");
            return -1;
        }
        return fd;
    }

    // [SECTION] Whole files

    struct Place {
        std::string folder; // "." for a bare name
        std::string name;
    };

    std::optional<Place> placeOf(const std::string& path)
    {
        const size_t slash = path.rfind('/');
        Place place;
        if (slash == std::string::npos) {
            place = { ".", path };
        } else {
            place = { slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1) };
        }
        if (place.name.empty() || place.name == "." || place.name == "..")
            return std::nullopt;
        return place;
    }

    std::string temporaryName()
    {
        static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        thread_local std::mt19937_64 random { std::random_device {}() };
        std::string name(TEMPORARY_PREFIX);
        for (int i = 0; i < 12; ++i)
            name += LETTERS[random() % (sizeof LETTERS - 1)];
        return name;
    }

    // Named temporaries exist only while their writer holds a shared lock on the folder. Whoever
    // gets the lock alone knows every temporary there is a leftover of a write that was killed,
    // and removes them. A file system without folder locks keeps its leftovers.
    class FolderLock {
    public:
        explicit FolderLock(int folder)
            : _folder(folder)
        {
            if (::flock(_folder, LOCK_EX | LOCK_NB) == 0)
                removeLeftovers();
            while (::flock(_folder, LOCK_SH) != 0 && errno == EINTR) { }
        }
        ~FolderLock() { ::flock(_folder, LOCK_UN); }
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        void removeLeftovers() const
        {
            forEachName(_folder, [this](const char* name) {
                if (std::string_view(name).rfind(TEMPORARY_PREFIX, 0) == 0)
                    ::unlinkat(_folder, name, 0);
            });
        }

        int _folder;
    };

    // The bytes in a file of their own, synced; the descriptor, or -1 with `error` set. A new
    // file keeps the mode it was made with, the umask applied.
    int fill(int fd, std::string_view bytes, std::optional<mode_t> mode, int& error)
    {
        error = writeAll(fd, bytes);
        if (error == 0 && mode && ::fchmod(fd, *mode) != 0)
            error = errno;
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (error != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // An unnamed file in the folder, or -1: errno says whether the file system has none
    // (EOPNOTSUPP, or EISDIR from a kernel that does not know the flag).
    int openUnnamed(int folder)
    {
        if (!unnamedFiles.load())
            return errno = EOPNOTSUPP, -1;
        return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, NEW_FILE_MODE);
    }

    bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

    // Gives the unnamed file `name` in the folder; fails with EEXIST when the name is taken.
    int linkUnnamed(int fd, int folder, const std::string& name)
    {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != ENOENT)
            return errno;
        // No /proc: the descriptor itself, which needs the right to look up any file.
        return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    }

    // Puts the temporary `from` at `name` without replacing anything there, where the file system
    // can say so itself; elsewhere through a hard link, which fails on a taken name as well.
    int renameKeeping(int folder, const std::string& from, const std::string& name)
    {
        if (::renameat2(folder, from.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        if (::linkat(folder, from.c_str(), folder, name.c_str(), 0) != 0)
            return errno;
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }

    // A synced file named `temporary`, made and locked in by the folder's lock, moved to `name`.
    int moveIntoPlace(int folder, const std::string& temporary, const std::string& name, Existing existing)
    {
        const int error = existing == Existing::Keep ? renameKeeping(folder, temporary, name)
                                                     : (::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0 ? 0 : errno);
        if (error != 0)
            ::unlinkat(folder, temporary.c_str(), 0);
        return error;
    }

    // The named temporary's way: create, fill, sync, move.
    int writeThroughTemporary(int folder, const Place& place, std::string_view bytes, std::optional<mode_t> mode, Existing existing, int& kept)
    {
        std::string temporary;
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
            temporary = temporaryName();
            fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
            if (fd < 0 && errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EEXIST;
        int error = 0;
        fd = fill(fd, bytes, mode, error);
        if (fd < 0) {
            ::unlinkat(folder, temporary.c_str(), 0);
            return error;
        }
        error = moveIntoPlace(folder, temporary, place.name, existing);
        if (error != 0) {
            ::close(fd);
            return error;
        }
        kept = fd;
        return 0;
    }

    // The unnamed file's way. A free name gets the file in one link; a file to be replaced is
    // linked under a temporary name and renamed over it.
    int writeUnnamed(int fd, int folder, const Place& place, Existing existing, bool replacing)
    {
        if (!replacing || existing == Existing::Keep) {
            const int error = linkUnnamed(fd, folder, place.name);
            if (error != EEXIST || existing == Existing::Keep)
                return error;
        }
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
            const std::string temporary = temporaryName();
            const int error = linkUnnamed(fd, folder, temporary);
            if (error == EEXIST)
                continue;
            if (error != 0)
                return error;
            return moveIntoPlace(folder, temporary, place.name, existing);
        }
        return EEXIST;
    }

    // The whole-file way for a name in an open folder that is absent, a regular file or, where the
    // caller's look says so, anything a rename may replace. `path` names it in messages. On
    // success `kept` is the written file's descriptor, open for writing.
    WriteResult writeWholeIn(int folder, const Place& place, const std::string& path, const Look& look, std::string_view bytes,
        Existing existing, int& kept)
    {
        // Held until the new name is in place, so no temporary of this write is taken for a
        // leftover; and the one moment to clear those of killed writes.
        const FolderLock lock(folder);

        int error = 0;
        int fd = openUnnamed(folder);
        if (fd >= 0) {
            fd = fill(fd, bytes, look.keptMode, error);
            if (fd >= 0) {
                error = writeUnnamed(fd, folder, place, existing, look.present);
                if (error != 0)
                    ::close(fd);
                else
                    kept = fd;
            }
        } else if (noUnnamedFiles(errno)) {
            error = writeThroughTemporary(folder, place, bytes, look.keptMode, existing, kept);
        } else {
            error = errno;
        }
        if (error == EEXIST && existing == Existing::Keep)
            return taken(path);
        if (error != 0)
            return failed(path, error);
        // The name itself lasts only once the folder is synced. The file is whole either way, and
        // may have replaced another, so it stays; the write is not reported done.
        if (::fsync(folder) != 0 && errno != EINVAL) {
            error = errno;
            ::close(std::exchange(kept, -1));
            return failed(path, error);
        }
        return written();
    }

    WriteResult writeWhole(const std::string& path, const Look& look, std::string_view bytes, Existing existing, int& kept)
    {
        const std::optional<Place> place = placeOf(path);
        if (!place)
            return platform::Failure { "cannot write " + quoted(path) + ": it names no file" };
        const Descriptor folder(::open(place->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0)
            return failed(path, errno);
        return writeWholeIn(folder.get(), *place, path, look, bytes, existing, kept);
    }

    // Every write and open starts here: looks, then writes whole, streams or refuses. `kept` gets
    // the descriptor written, open for writing, when the caller wants it.
    WriteResult put(const std::string& path, std::string_view bytes, Existing existing, int* kept)
    {
        if (path.empty())
            return platform::Failure { "no file was named" };
        // The system reads a path up to its first NUL: what follows would be cut off unseen.
        if (path.find('\0') != std::string::npos)
            return platform::Failure { "cannot write: a file name cannot hold a NUL byte" };
        const Look look = lookAt(path);
        if (look.present && existing == Existing::Keep)
            return taken(path);
        WriteResult result = platform::Done {};
        int fd = -1;
        switch (look.way) {
        case Way::Refuse:
            return refused(path, look.refusedAs);
        case Way::Unreadable:
            return failed(path, look.error);
        case Way::Stream:
            fd = openStream(path, look, result);
            if (fd < 0)
                return result;
            if (const int error = writeAll(fd, bytes); error != 0) {
                ::close(fd);
                return failed(path, error);
            }
            result = written();
            break;
        case Way::Whole:
            result = writeWhole(path, look, bytes, existing, fd);
            break;
        }
        if (kept)
            *kept = fd;
        else if (fd >= 0)
            ::close(fd);
        return result;
    }

}

// [SECTION] The calls

bool nameTaken(const WriteResult& result)
{
    return !result && result.failure().errorNumber == EEXIST;
}

WriteResult writeFile(const std::string& path, std::string_view bytes, Existing existing)
{
    return put(path, bytes, existing, nullptr);
}

std::string refusal(const std::string& path)
{
    const Look look = lookAt(path);
    return look.way == Way::Refuse ? refused(path, look.refusedAs).error() : std::string();
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void forEachName(int folder, const std::function<void(const char* name)>& each)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            each(entry->d_name);
    }
    ::closedir(entries);
}

WriteResult writeFileAt(int folder, const std::string& name, std::string_view bytes, const std::string& shownPath)
{
    if (!isPlainName(name))
        return platform::Failure { "cannot write " + quoted(shownPath) + ": it names no file in its folder" };
    // One look that follows nothing: a regular file keeps its mode; a link, a FIFO, a device or a
    // socket is simply replaced by the rename that puts the new file in place.
    Look look;
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(info.st_mode))
            return refused(shownPath, "a folder");
        look.present = true;
        if (S_ISREG(info.st_mode))
            look.keptMode = info.st_mode & 0777;
    } else if (errno != ENOENT) {
        return failed(shownPath, errno);
    }
    int kept = -1;
    WriteResult result = writeWholeIn(folder, Place { {}, name }, shownPath, look, bytes, Existing::Replace, kept);
    if (kept >= 0)
        ::close(kept);
    return result;
}

void useUnnamedFiles(bool use) { unnamedFiles.store(use); }

platform::Result<OutputFile> OutputFile::open(const std::string& path)
{
    int fd = -1;
    TRY(put(path, {}, Existing::Replace, &fd));
    return OutputFile(fd, true);
}

OutputFile OutputFile::standardError() { return OutputFile(STDERR_FILENO, false); }

OutputFile::OutputFile(int fd, bool owned)
    : _fd(fd)
    , _owned(owned)
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1))
    , _owned(std::exchange(other._owned, false))
{
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this != &other) {
        if (_owned && _fd >= 0)
            ::close(_fd);
        _fd = std::exchange(other._fd, -1);
        _owned = std::exchange(other._owned, false);
    }
    return *this;
}

OutputFile::~OutputFile()
{
    if (_owned && _fd >= 0)
        ::close(_fd);
}

bool OutputFile::write(std::string_view bytes) { return _fd >= 0 && writeAll(_fd, bytes) == 0; }

}
