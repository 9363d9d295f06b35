#pragma once

#include <memory>
#include <string_view>

namespace platform {

// A playback in progress, owned by whoever plays it. Stopping a finished playback does nothing.
class Playback {
public:
    virtual ~Playback() = default;
    virtual void stop() = 0;
};

// A playback channel: a handle to one playback, or an empty channel tied to none. Copies refer to
// the same playback. Dropping a channel does not stop its playback.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::shared_ptr<Playback> playback)
        : _playback(std::move(playback))
    {
    }

    bool empty() const { return !_playback; }
    void stop()
    {
        if (_playback)
            _playback->stop();
    }

private:
    std::shared_ptr<Playback> _playback;
};

// A sound object made from one of the artwork's sound assets.
class Sound {
public:
    virtual ~Sound() = default;
    // Plays from startMs, the whole sound `loops` times in all (a count below 1 plays it once).
    // Gives an empty channel when the platform cannot play it.
    virtual SoundChannel play(double startMs, int loops) = 0;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // A sound object of the named asset (ClickSnd, ScanSnd, ColorSnd, BackSnd). Never null: an
    // asset the system cannot play gives a sound whose plays return empty channels.
    virtual std::unique_ptr<Sound> makeSound(std::string_view asset) = 0;
    // The one global volume, 0 to 1, applied to every playback at once. Playback goes on at
    // volume 0, unheard.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
};

// A device without sound: every sound plays into an empty channel; the volume is kept, unheard.
class NullSoundSystem final : public SoundSystem {
public:
    std::unique_ptr<Sound> makeSound(std::string_view) override { return std::make_unique<Silent>(); }
    void setVolume(double volume) override { _volume = volume; }
    double volume() const override { return _volume; }

private:
    class Silent final : public Sound {
    public:
        SoundChannel play(double, int) override { return {}; }
    };
    double _volume = 1;
};
}
