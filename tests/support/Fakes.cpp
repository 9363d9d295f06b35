#include "Fakes.h"

#include "platform/display/pictures/PictureElement.h"

#include <algorithm>
#include <sstream>

namespace fixture {

// Shared by the returned channel and the fake's list, so live can still inspect it after the app
// drops its channel.
struct FakeSounds::Playback final : platform::Playback {
    FakeSounds* owner;
    std::string name;
    int loops;
    bool stopped = false;

    Playback(FakeSounds* o, std::string n, int l)
        : owner(o)
        , name(std::move(n))
        , loops(l)
    {
    }
    void stop() override
    {
        owner->_events.push_back("stop " + name);
        stopped = true;
    }
};

class FakeSound final : public platform::Sound {
public:
    FakeSound(FakeSounds& owner, std::string name)
        : _owner(owner)
        , _name(std::move(name))
    {
    }
    platform::SoundChannel play(double startMs, int loops) override
    {
        std::ostringstream line;
        // The stream prints whole doubles without decimals, as in "play ClickSnd 0 1", and tests
        // match such lines exactly.
        line << "play " << _name << " " << startMs << " " << loops;
        _owner._events.push_back(line.str());
        // The request is already recorded here, but no playback is kept, so a failed play never
        // counts as live.
        if (_owner.failPlays)
            return {};
        auto playback = std::make_shared<FakeSounds::Playback>(&_owner, _name, loops);
        _owner._playbacks.push_back(playback);
        return platform::SoundChannel(playback);
    }

private:
    FakeSounds& _owner;
    std::string _name;
};

std::unique_ptr<platform::Sound> FakeSounds::makeSound(std::string_view asset)
{
    ++_made;
    _events.push_back("sound " + std::string(asset));
    return std::make_unique<FakeSound>(*this, std::string(asset));
}

void FakeSounds::setVolume(double volume)
{
    std::ostringstream line;
    line << "volume " << volume;
    _events.push_back(line.str());
    _volume = volume;
}

// A name appears once for each running loop, so duplicates reveal a sound started twice.
std::vector<std::string> FakeSounds::live() const
{
    std::vector<std::string> names;
    for (const auto& p : _playbacks) {
        if (!p->stopped && p->loops > 1)
            names.push_back(p->name);
    }
    return names;
}

void FakeSounds::forgetEnded()
{
    std::erase_if(_playbacks, [](const auto& p) { return p->stopped || p->loops <= 1; });
    _playbacks.shrink_to_fit();
}

class FakePictureLoader::Load final : public platform::PictureLoad {
public:
    explicit Load(FakePictureLoader& owner)
        : _owner(owner)
    {
        _owner._loads.push_back(this);
    }
    // Removes the raw pointer from the loader's list, which would otherwise dangle when a test
    // completes a path.
    ~Load() override { std::erase(_owner._loads, this); }

    // A synchronous load sends no notification: success shows just in the graphic being set. An
    // asynchronous one does nothing until finish.
    void load(const platform::PickedFile& file) override
    {
        path = file.path;
        if (file.async) {
            pending = true;
            return;
        }
        decode();
    }
    bool decode()
    {
        pending = false;
        auto it = _owner._sizes.find(path);
        if (it == _owner._sizes.end())
            return false;
        auto [w, h] = it->second;
        setGraphic(std::make_shared<display::PictureGraphic>(display::Picture(w, h, 0xFF808080)));
        return true;
    }
    void finish(bool ok)
    {
        // Completing a path that has no size still ends in the failure notice. pending is cleared
        // before either notice, so a handler sees the load as finished.
        if (ok && decode())
            notifyLoaded();
        else {
            pending = false;
            notifyFailed();
        }
    }

    std::string path;
    bool pending = false;

private:
    FakePictureLoader& _owner;
};

std::unique_ptr<platform::PictureLoad> FakePictureLoader::makePictureLoad()
{
    return std::make_unique<Load>(*this);
}

bool FakePictureLoader::complete(const std::string& path)
{
    // Loads are in order of creation, so the oldest matching one is taken. Returning right after
    // finish matters, because a handler that makes or drops a load changes this list during the
    // loop.
    for (Load* load : _loads) {
        if (load->pending && load->path == path) {
            load->finish(true);
            return true;
        }
    }
    return false;
}

bool FakePictureLoader::fail(const std::string& path)
{
    for (Load* load : _loads) {
        if (load->pending && load->path == path) {
            load->finish(false);
            return true;
        }
    }
    return false;
}

size_t FakePictureLoader::pending() const
{
    return std::count_if(_loads.begin(), _loads.end(), [](Load* l) { return l->pending; });
}

}
