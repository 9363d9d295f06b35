/*
 * Reports the seed and event number of a run on standard error when a fatal signal strikes, then
 * lets the signal take its former course. The constructor installs the handler, atEvent() keeps
 * the number current, and the destructor puts the old actions back. The state is shared by the
 * whole process, so only one note should exist at a time.
 */
#include "CrashNote.h"

#include <array>
#include <csignal>
#include <unistd.h>

namespace robustness {

namespace {

    constexpr std::array FATAL_SIGNALS = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };

    // Only what a signal handler may touch: plain numbers, written before each event.
    volatile uint64_t crashSeed = 0;
    volatile int crashEvent = 0;
    std::array<struct sigaction, FATAL_SIGNALS.size()> previousActions {};

    void writeText(const char* text)
    {
        size_t length = 0;
        while (text[length])
            ++length;
        // write() may be called in a signal handler, unlike printf().
        [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, text, length);
    }

    void writeNumber(uint64_t value)
    {
        // A 64-bit number has at most 20 digits. They are filled in from the back, and zero still
        // yields one digit.
        char digits[24];
        int at = sizeof digits - 1;
        digits[at] = '\0';
        do {
            digits[--at] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value && at > 0);
        writeText(digits + at);
    }

    void onFatalSignal(int signal)
    {
        writeText("\nmonkey crashed: seed ");
        writeNumber(crashSeed);
        writeText(", event ");
        writeNumber(static_cast<uint64_t>(crashEvent));
        writeText("; replay with SCANBOOTH_MONKEY_SEED=");
        writeNumber(crashSeed);
        writeText(" SCANBOOTH_MONKEY_EVENTS=");
        writeNumber(static_cast<uint64_t>(crashEvent));
        writeText("\n");
        for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i) {
            if (FATAL_SIGNALS[i] == signal)
                sigaction(signal, &previousActions[i], nullptr);
        }
        // The signal stays blocked while its handler runs, so this one is delivered on return, to
        // the action restored above.
        raise(signal);
    }

}

CrashNote::CrashNote(uint64_t seed)
{
    crashSeed = seed;
    crashEvent = 0;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i)
        sigaction(FATAL_SIGNALS[i], &action, &previousActions[i]);
}

CrashNote::~CrashNote()
{
    for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i)
        sigaction(FATAL_SIGNALS[i], &previousActions[i], nullptr);
}

void CrashNote::atEvent(int event)
{
    crashEvent = event;
}

}
