/*
 * Runs a program through fork and execve with its standard output on a pipe, and collects its
 * resource use when it ends. readLine and readAll share one buffer, so output that one has taken
 * in but not returned is still there for the other. liveThreadCpu reads /proc and so belongs
 * before wait, which reaps the process and marks it ended; from then on neither terminate nor the
 * destructor touches the pid.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& stderrPath,
    const std::vector<std::string>& environment)
{
    // Closed on exec, so a program started meanwhile by another thread holds no end of this pipe.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The environment is made before the fork: the child of a threaded driver may only exec.
    std::vector<std::string> variables(environment);
    // Inherited variables are matched by name: a given PATH=/x drops the driver's PATH=/bin, so
    // the child sees one PATH.
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        const bool replaced = std::any_of(environment.begin(), environment.end(),
            [&](const std::string& given) { return given.substr(0, given.find('=')) == name; });
        if (!replaced)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete, since growing it could move the
    // strings.
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    _pid = fork();
    if (_pid < 0)
        throw std::runtime_error("cannot start " + program);
    if (_pid == 0) {
        // The copy made by dup2 does not inherit close-on-exec, so standard output survives the
        // exec.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0)
            dup2(err, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails, which the driver sees as exit code 127 from wait, not as
        // an exception.
        _exit(127);
    }
    // While the driver held this write end open, reading would never reach end of file.
    close(pipeEnds[1]);
    _stdout = pipeEnds[0];
}

ChildProcess::~ChildProcess()
{
    if (!_ended) {
        terminate();
        wait();
    }
    if (_stdout >= 0)
        close(_stdout);
}

std::optional<std::string> ChildProcess::readLine(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // One read may bring several lines, so the buffer is searched before polling again.
        if (auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        // A timeout of 0 still takes what has arrived.
        pollfd watched { _stdout, POLLIN, 0 };
        if (poll(&watched, 1, int(std::max<long long>(left, 0))) <= 0) {
            if (left <= 0)
                return std::nullopt;
            continue;
        }
        char chunk[4096];
        const ssize_t got = read(_stdout, chunk, sizeof chunk);
        // An unfinished last line stays in the buffer, where readAll can still return it.
        if (got <= 0)
            return std::nullopt;
        _buffer.append(chunk, size_t(got));
    }
}

std::string ChildProcess::readAll()
{
    char chunk[65536];
    ssize_t got;
    while ((got = read(_stdout, chunk, sizeof chunk)) > 0)
        _buffer.append(chunk, size_t(got));
    return std::exchange(_buffer, {});
}

std::vector<ChildProcess::ThreadCpu> ChildProcess::liveThreadCpu() const
{
    std::vector<ThreadCpu> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(_pid) + "/task", error)) {
        ThreadCpu thread;
        std::ifstream stats(task.path() / "schedstat");
        // A thread can end between the listing and this read; it is then left out.
        if (!(stats >> thread.ns))
            continue;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, thread.name);
        thread.tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        threads.push_back(thread);
    }
    return threads;
}

void ChildProcess::terminate()
{
    // Once reaped, the pid may belong to another process.
    if (!_ended)
        kill(_pid, SIGTERM);
}

ChildProcess::Ending ChildProcess::wait()
{
    Ending ending;
    int status = 0;
    rusage usage {};
    // Blocks until the child ends; if it fails, the defaults of Ending are returned.
    if (wait4(_pid, &status, 0, &usage) == _pid) {
        ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ending.peakKiB = usage.ru_maxrss;
        ending.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    }
    _ended = true;
    return ending;
}

}
