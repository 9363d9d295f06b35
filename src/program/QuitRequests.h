#pragma once

#include <QObject>

#include <istream>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace program {

// The ways the program is asked to end: SIGTERM (a phone shell ends a suspended app so), SIGINT,
// and the close of its window. Each stops the script being run, if any, before its next command
// and leaves every running event loop, so the caller can stop the sound and end within a moment.
//
// The signals are caught without restarting system calls: a script read from a pipe that is
// blocked waiting for its next line gives up at once. A second signal while the first is still
// being handled ends the process on the spot.
class QuitRequests final : public QObject {
public:
    // One at a time: the signal handlers are the process's own.
    explicit QuitRequests(std::istream* script);
    ~QuitRequests() override;

    // Stops the script and leaves the event loops with `status`.
    void quit(int status);
    // The script as the runner reads it: it ends, as at the end of its input, before the next
    // command once the program was asked to end, however much of it is already buffered.
    std::istream* script() { return _guarded ? _guarded.get() : nullptr; }
    // The status the last request asked for: 128 + the signal's number after a signal, 0 after a
    // close; nullopt when nothing asked the program to end.
    std::optional<int> status() const;

private:
    void signalArrived();

    class GuardedScript;

    std::unique_ptr<GuardedScript> _guardedBuffer;
    std::unique_ptr<std::istream> _guarded;
    bool _quitting = false;
    std::unique_ptr<QSocketNotifier> _notifier;
    std::optional<int> _status;
};

}
