#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

// A program the driver runs and watches: its standard output is read line by line, its standard
// error goes to a log file, its CPU time is read from /proc while it runs, and its peak resident
// memory is what the kernel reports when it ends.
class ChildProcess {
public:
    struct Ending {
        int exitCode = -1; // -1 when a signal ended it
        long peakKiB = 0;
        double cpuMs = 0; // user and system time of every thread it ever ran
    };

    // Starts `program` with `arguments`; `stderrPath` receives its standard error. `environment`
    // holds NAME=value entries set on top of the driver's own environment.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& stderrPath,
        const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output without its newline; nullopt at its end or after `timeoutMs`
    // (0: only a line that has arrived).
    std::optional<std::string> readLine(int timeoutMs);
    // Everything left on standard output, until the program closes it.
    std::string readAll();
    // The CPU time of each thread alive now, with its id and name, in nanoseconds read from its
    // scheduler statistics (finer than the clock ticks of utime and stime).
    struct ThreadCpu {
        pid_t tid = 0;
        std::string name;
        long long ns = 0;
    };
    std::vector<ThreadCpu> liveThreadCpu() const;
    pid_t pid() const { return _pid; }

    void terminate();
    Ending wait();

private:
    pid_t _pid = -1;
    int _stdout = -1;
    std::string _buffer;
    bool _ended = false;
};

}
