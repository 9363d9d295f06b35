#pragma once

// Every kind of thing a path can name, made in a folder of the test's own (the tests run as root,
// so device nodes can be made there), and a look at a path to compare before and after a write.

#include <functional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pathkinds {

// A folder under /tmp, removed with everything in it at the end.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string path(const std::string& name) const { return _path + "/" + name; }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

std::string contents(const std::string& path);
void makeFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);
// The names in the folder, sorted.
std::vector<std::string> names(const std::string& folder);

// What a path is, as far as a test compares it before and after.
struct Seen {
    bool present = false;
    mode_t type = 0;
    ino_t inode = 0;
    dev_t device = 0; // of a device node
    std::string target; // of a link
    bool operator==(const Seen&) const = default;
};
Seen seen(const std::string& path);

// What the writer is to do with a kind.
enum class Outcome { WrittenWhole, Streamed, Refused };

struct Kind {
    const char* name;
    // Makes the thing at `path` in `folder`, and beside it what it needs ("precious", a file a
    // link may lead to, which must keep its contents).
    std::function<void(const Folder& folder, const std::string& path)> make;
    Outcome outcome;
    const char* refusedAs; // the end of the writer's error for a refused kind: "is a folder"
};

// Every kind that needs nothing kept open: absent, a regular file, a character device, links to a
// character device, a file, nothing and a folder, a folder, a block device. A FIFO and a socket
// need their other end open meanwhile: FifoReader and Socket below.
std::span<const Kind> kinds();

// A listening socket bound at `path`, open while this lives.
class Socket {
public:
    explicit Socket(const std::string& path);
    ~Socket();

private:
    int _fd;
};

// A FIFO at `path` with its reading end open, so a writer's open does not wait.
class FifoReader {
public:
    explicit FifoReader(const std::string& path);
    ~FifoReader();
    std::string read() const;
    void close();

private:
    int _fd = -1;
};

}
