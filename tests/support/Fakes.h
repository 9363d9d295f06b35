#pragma once

// Test doubles that record what the app asks of its platform into one ordered list of events, so
// tests can check both what happened and in which order.

#include "platform/AdService.h"
#include "platform/CameraRoll.h"
#include "platform/ShareService.h"
#include "platform/Sounds.h"
#include "platform/display/drawing/Picture.h"
#include "platform/display/pictures/PictureLoad.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fixture {

using Events = std::vector<std::string>;

// Sounds: "play NAME POS LOOPS", "stop NAME", "volume V". A play with more than one loop is live
// until stopped; a single play is over at once.
class FakeSounds final : public platform::SoundSystem {
public:
    explicit FakeSounds(Events& events)
        : _events(events)
    {
    }
    std::unique_ptr<platform::Sound> makeSound(std::string_view asset) override;
    void setVolume(double volume) override;
    double volume() const override { return _volume; }

    // Looping playbacks not yet stopped, by sound name.
    std::vector<std::string> live() const;
    int soundsMade() const { return _made; }
    bool failPlays = false; // plays give empty channels
    // Lets go of the playbacks that live() can no longer name, for a test that measures the app's
    // own memory over many rounds.
    void forgetEnded();

    struct Playback;

private:
    friend class FakeSound;
    Events& _events;
    double _volume = 1;
    int _made = 0;
    std::vector<std::shared_ptr<Playback>> _playbacks;
};

class FakeAds final : public platform::AdService {
public:
    explicit FakeAds(Events& events)
        : _events(events)
    {
    }
    void start(std::string_view id, int flags) override { _events.push_back("ads.start " + std::string(id) + " " + std::to_string(flags)); }
    void fetch(std::string_view tag) override { _events.push_back("ads.fetch " + std::string(tag)); }
    bool isAvailable(std::string_view tag) override
    {
        bool yes = available.contains(std::string(tag));
        _events.push_back("ads.available " + std::string(tag) + (yes ? " yes" : " no"));
        return yes;
    }
    void show(std::string_view tag) override { _events.push_back("ads.show " + std::string(tag)); }

    std::set<std::string> available;

private:
    Events& _events;
};

class FakeShare final : public platform::ShareService {
public:
    explicit FakeShare(Events& events)
        : _events(events)
    {
    }
    void prepare() override { _events.push_back("share.prepare"); }
    void share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options) override
    {
        _events.push_back("share.share");
        shares.push_back({ std::string(message), screenshot, std::string(link), options });
        if (shares.size() > KEPT_SHARES)
            shares.pop_front();
        ++sharesMade;
    }
    struct Shared {
        std::string message;
        display::Picture screenshot;
        std::string link;
        platform::ShareOptions options;
    };
    // Each share holds a whole screenshot, so a long run keeps only the latest few.
    static constexpr size_t KEPT_SHARES = 4;
    std::deque<Shared> shares; // the latest KEPT_SHARES, oldest first
    int sharesMade = 0;

private:
    Events& _events;
};

// Picture loads whose outcome the test decides: a synchronous load takes the size given for its
// path at once; an asynchronous one waits until the test completes or fails it.
class FakePictureLoader final : public platform::PictureLoader {
public:
    class Load;
    std::unique_ptr<platform::PictureLoad> makePictureLoad() override;

    // The size a path decodes to; paths not listed fail.
    void setSize(const std::string& path, int width, int height) { _sizes[path] = { width, height }; }
    // Finishes the oldest pending asynchronous load of `path`; false when there is none.
    bool complete(const std::string& path);
    bool fail(const std::string& path);
    size_t pending() const;

private:
    friend class Load;
    std::map<std::string, std::pair<int, int>> _sizes;
    std::vector<Load*> _loads;
};

}
