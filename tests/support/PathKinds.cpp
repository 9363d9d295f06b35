/*
 * Puts files, links, device nodes, a socket or a FIFO at a given path, and reads back what a path
 * holds. The table behind kinds() pairs each recipe with the expected outcome; a recipe works
 * inside the Folder passed to it, which must outlive the use of its paths. seen() and contents()
 * give values to compare around a write. Socket and FifoReader hold a descriptor open until they
 * are closed or destroyed.
 */
#include "PathKinds.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace pathkinds {

namespace fs = std::filesystem;

Folder::Folder()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char name[] = "/tmp/path-kinds-XXXXXX";
    _path = ::mkdtemp(name);
}

Folder::~Folder()
{
    std::error_code ignored;
    // The error_code overload reports failure without throwing, since an exception leaving a
    // destructor would end the program.
    fs::remove_all(_path, ignored);
}

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

void makeFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the mode changes.
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

std::vector<std::string> names(const std::string& folder)
{
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    // directory_iterator promises no order.
    std::sort(out.begin(), out.end());
    return out;
}

Seen seen(const std::string& path)
{
    struct stat info {};
    // lstat looks at the link itself; with stat, a link to nothing would seem absent.
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    // Only the type bits are kept, so two looks at a file stay equal after a change of permissions
    // alone.
    Seen s { true, mode_t(info.st_mode & S_IFMT), info.st_ino, info.st_rdev, {} };
    if (S_ISLNK(info.st_mode))
        s.target = fs::read_symlink(path).string();
    return s;
}

namespace {

    void nullDevice(const std::string& path) { ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)); }

    const Kind KINDS[] = {
        { "absent", [](const Folder&, const std::string&) {}, Outcome::WrittenWhole, nullptr },
        { "regularFile", [](const Folder&, const std::string& path) { makeFile(path, "earlier"); }, Outcome::WrittenWhole, nullptr },
        { "characterDevice", [](const Folder&, const std::string& path) { nullDevice(path); }, Outcome::Streamed, nullptr },
        { "linkToACharacterDevice",
            [](const Folder& folder, const std::string& path) {
                nullDevice(folder.path("null"));
                ::symlink(folder.path("null").c_str(), path.c_str());
            },
            Outcome::Streamed, nullptr },
        { "linkToAFile",
            [](const Folder& folder, const std::string& path) {
                // The link's relative target is resolved from the folder holding the link, so
                // `path` must lie directly in `folder`.
                makeFile(folder.path("precious"), "precious");
                ::symlink("precious", path.c_str());
            },
            Outcome::Refused, "is a symbolic link" },
        { "linkToNothing", [](const Folder&, const std::string& path) { ::symlink("nowhere", path.c_str()); }, Outcome::Refused,
            "is a symbolic link" },
        { "linkToAFolder",
            [](const Folder& folder, const std::string& path) {
                fs::create_directory(folder.path("inside"));
                ::symlink("inside", path.c_str());
            },
            Outcome::Refused, "is a symbolic link" },
        { "folder", [](const Folder&, const std::string& path) { fs::create_directory(path); }, Outcome::Refused, "is a folder" },
        { "blockDevice", [](const Folder&, const std::string& path) { ::mknod(path.c_str(), S_IFBLK | 0600, makedev(7, 250)); },
            Outcome::Refused, "is a block device" },
    };

}

std::span<const Kind> kinds() { return KINDS; }

Socket::Socket(const std::string& path)
    : _fd(::socket(AF_UNIX, SOCK_STREAM, 0))
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Copying one byte less than the zeroed array holds keeps the final zero.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

Socket::~Socket() { ::close(_fd); }

FifoReader::FifoReader(const std::string& path)
{
    ::mkfifo(path.c_str(), 0644);
    // Without O_NONBLOCK this open would wait for a writer.
    _fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
}

FifoReader::~FifoReader() { close(); }

std::string FifoReader::read() const
{
    std::string out;
    char buffer[4096];
    // Stops at 0 (no writer) or -1 (nothing waiting); 5000 waiting bytes may come as 4096 and 904.
    for (ssize_t got; (got = ::read(_fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(got));
    return out;
}

void FifoReader::close()
{
    if (_fd >= 0)
        ::close(_fd);
    // Makes a second close, as by the destructor, do nothing.
    _fd = -1;
}

}
