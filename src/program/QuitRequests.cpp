#include "program/QuitRequests.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace program {

namespace {

constexpr int SIGNALS[] = { SIGTERM, SIGINT };

int wakeFds[2] = { -1, -1 };
volatile std::sig_atomic_t caughtSignal = 0;
pthread_t mainThread;
// /dev/null, put in place of standard input when a signal arrives while the script comes from
// there; -1 otherwise.
int emptyInput = -1;

extern "C" void onQuitSignal(int number)
{
    // The kernel hands a process's signal to any thread that does not block it, often one of Qt's
    // or the sound's. Only the main thread's blocking read of the script must be cut short, so the
    // signal is passed on to it.
    if (!pthread_equal(pthread_self(), mainThread)) {
        pthread_kill(mainThread, number);
        return;
    }
    if (caughtSignal != 0)
        _exit(128 + number);
    caughtSignal = number;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(wakeFds[1], &byte, 1);
    // A signal that comes while a command runs interrupts no read, and the script's next read would
    // wait for a line that never comes; from now on that read finds the end of the input.
    if (emptyInput >= 0)
        dup2(emptyInput, STDIN_FILENO);
}

}

// Passes the script on one character at a time, so nothing is read ahead of the line the runner
// asks for, and ends it once a quit is pending.
class QuitRequests::GuardedScript final : public std::streambuf {
public:
    GuardedScript(std::streambuf* source, const bool& quitting)
        : _source(source)
        , _quitting(quitting)
    {
    }

protected:
    int_type underflow() override
    {
        if (_quitting || caughtSignal != 0)
            return traits_type::eof();
        const int_type next = _source->sbumpc();
        if (traits_type::eq_int_type(next, traits_type::eof()))
            return next;
        _character = traits_type::to_char_type(next);
        setg(&_character, &_character, &_character + 1);
        return next;
    }

private:
    std::streambuf* _source;
    const bool& _quitting;
    char _character = 0;
};

QuitRequests::QuitRequests(std::istream* script)
{
    if (script) {
        _guardedBuffer = std::make_unique<GuardedScript>(script->rdbuf(), _quitting);
        _guarded = std::make_unique<std::istream>(_guardedBuffer.get());
    }
    if (pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    mainThread = pthread_self();
    if (script == &std::cin)
        emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    _notifier = std::make_unique<QSocketNotifier>(wakeFds[0], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &QuitRequests::signalArrived);
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocking read of the script returns
    for (int number : SIGNALS)
        sigaction(number, &action, nullptr);
}

QuitRequests::~QuitRequests()
{
    if (!_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : SIGNALS)
        sigaction(number, &action, nullptr);
    _notifier.reset();
    close(wakeFds[0]);
    close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
    if (emptyInput >= 0)
        close(emptyInput);
    emptyInput = -1;
    caughtSignal = 0;
}

void QuitRequests::quit(int status)
{
    _status = status;
    // The script's loop ends at its next read, as at the end of its input.
    _quitting = true;
    if (_guarded)
        _guarded->setstate(std::ios::failbit);
    QCoreApplication::exit(status);
}

std::optional<int> QuitRequests::status() const
{
    // A signal that cut a blocking read of the script short may have ended the script before the
    // event loop saw it.
    if (!_status && caughtSignal != 0)
        return 128 + caughtSignal;
    return _status;
}

void QuitRequests::signalArrived()
{
    char bytes[16];
    while (read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    quit(128 + caughtSignal);
}

}
