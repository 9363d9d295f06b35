#pragma once

// Keeps a mixer's time where nothing is heard: a slow timer advances it by the wall-clock time
// elapsed, so sounds still finish and nothing waits on audio that never plays. The program's, used
// where the media module gives no output.

#include "platform/audio/MixerClock.h"
#include "platform/qt/media/MediaBackend.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace qtplatform {

class NullSoundOutput final : public SoundOutput {
public:
    // Without a device nothing is heard, so the clock only has to bring voices to their ends about
    // on time; a slow tick keeps an idle app from waking fifty times a second for nothing.
    static constexpr int INTERVAL_MS = 250;

    // The clock counts from now, so time the mixer spent playing elsewhere is not advanced twice.
    explicit NullSoundOutput(audio::Mixer& mixer)
        : _clock(mixer)
    {
        _elapsed.start();
        _timer.setInterval(INTERVAL_MS);
        QObject::connect(&_timer, &QTimer::timeout, [this] { _clock.advanceTo(std::chrono::nanoseconds(_elapsed.nsecsElapsed())); });
        _timer.start();
    }

private:
    audio::MixerClock _clock;
    QElapsedTimer _elapsed;
    QTimer _timer;
};

}
