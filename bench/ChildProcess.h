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

    // Starts `program` with `arguments`; `stderrPath` receives its standard error.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& stderrPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output without its newline; nullopt at its end or after `timeoutMs`.
    std::optional<std::string> readLine(int timeoutMs);
    // Everything left on standard output, until the program closes it.
    std::string readAll();
    // The CPU time of the threads alive now, in nanoseconds, read from their scheduler statistics
    // (finer than the clock ticks of utime and stime).
    long long liveCpuNs() const;

    void terminate();
    Ending wait();

private:
    pid_t _pid = -1;
    int _stdout = -1;
    std::string _buffer;
    bool _ended = false;
};

}
