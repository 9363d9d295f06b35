#include "Monkey.h"

#include "CrashNote.h"
#include "Invariants.h"

#include "scene/Catalogue.h"

#include <algorithm>
#include <sstream>

namespace robustness {

namespace {

    using platform::CameraPosition;
    using sim::CameraOption;

    constexpr int MAX_WAIT_MS = 1000;
    constexpr int RAISE_MS = 300; // the overlay raises itself this often
    constexpr size_t RECENT_EVENTS = 25;

    // Every name a press can aim at, on either screen and on the overlay; those the screen shown
    // lacks are pressed at a random point instead.
    const std::vector<std::string> PRESS_TARGETS = {
        "maleBtn", "femaleBtn", "topBanner", "videoCont", "makeBtn", "insertBtn", "cameraBtn", "scanBtn", "net", "shareBtn",
        "newBtn", "sexBtn", "feedback", "feedback.feedbackButton", "feedback.feedbackMenu", "feedback.feedbackMenu.yes",
        "feedback.feedbackMenu.no",
    };

    struct PictureSize {
        const char* path;
        int width, height;
    };

    // From nothing decoded to a picture far larger than the picture area, and the extreme shapes.
    const std::vector<PictureSize> PICTURES = {
        { "empty.png", 0, 0 }, { "dot.png", 1, 1 }, { "small.png", 3, 2 }, { "exact.png", 460, 460 }, { "phone.png", 1080, 1920 },
        { "wide.png", 4000, 1 }, { "tall.png", 1, 4000 }, { "huge.png", 4096, 4096 },
    };
    // Decoded by no one: its loads always fail.
    constexpr const char* UNREADABLE = "unreadable.png";

    // The camera sets a run can get, chosen by its seed.
    const std::vector<std::vector<CameraOption>> CAMERA_SETS = {
        {},
        { { false, CameraPosition::Back, 640, 480 } },
        { { false, CameraPosition::Back, 640, 480 }, { false, CameraPosition::Front, 320, 240 } },
        { { true, CameraPosition::Other, 0, 0 }, { false, CameraPosition::Front, 640, 480 } },
        { { false, CameraPosition::Other, 64, 48 } },
    };

}

Monkey::Monkey(uint64_t seed)
    : _seed(seed)
    , _engine(seed)
{
    const auto& cameras = CAMERA_SETS[seed % CAMERA_SETS.size()];
    _app = std::make_unique<fixture::AppHarness>(fixture::HarnessOptions { .cameras = cameras });
    _app->random = platform::SeededRandom(seed);
    for (const PictureSize& picture : PICTURES)
        _app->pictures.setSize(picture.path, picture.width, picture.height);
    for (int index = 0; index < _app->cameras->list(); ++index) {
        if (sim::SimCamera* camera = _app->cameras->cameraAt(index))
            _cameras.push_back(camera);
    }
    defineActions();
}

Monkey::~Monkey() = default;

void Monkey::defineActions()
{
    fixture::AppHarness& app = *_app;
    _actions = {
        { 30, [this] { return pressNamed(); } },
        { 8, [this] { return pressAnywhere(); } },
        { 20, [this] { return wait(); } },
        { 2, [&app] { app.lifecycle.notifyDeactivate(); return std::string("deactivate"); } },
        { 2, [&app] { app.lifecycle.notifyActivate(); return std::string("activate"); } },
        // The picker answers seldom, so it often stays open while the user goes on to other screens.
        { 2, [this] { return pick(false); }, true },
        { 2, [this] { return pick(true); }, true },
        { 2, [this] { return finishLoad(true); }, true },
        { 1, [this] { return finishLoad(false); }, true },
        { 1, [&app] { return std::string("pick-error ") + (app.cameraRoll.simulateError() ? "answered" : "(picker closed)"); }, true },
        { 1, [&app] { return std::string("pick-cancel ") + (app.cameraRoll.simulateCancel() ? "answered" : "(picker closed)"); }, true },
        { 2, [this] { return toggleStall(); } },
        { 3, [&app] { return std::string("camera frame ") + (app.cameras->tick() ? "delivered" : "(no live video)"); } },
        { 1, [this] { return toggleAd(); } },
    };
    for (const Action& action : _actions) {
        _totalWeight += action.weight;
        _answerWeight += action.answer ? action.weight : 0;
    }
}

MonkeyOutcome Monkey::run(int events, const std::function<void(int)>& afterEvent)
{
    MonkeyOutcome outcome;
    CrashNote crashNote(_seed);
    if (std::string broken = brokenInvariant(*_app, _app->sounds.live()); !broken.empty()) {
        outcome.failure = report(0, broken);
        return outcome;
    }
    for (int event = 1; event <= events; ++event) {
        crashNote.atEvent(event);
        _recent.push_back(step());
        if (_recent.size() > RECENT_EVENTS)
            _recent.pop_front();
        if (std::string broken = brokenInvariant(*_app, _app->sounds.live()); !broken.empty()) {
            outcome.failure = report(event, broken);
            return outcome;
        }
        if (std::string broken = brokenRaise(); !broken.empty()) {
            outcome.failure = report(event, broken);
            return outcome;
        }
        ++outcome.visits[screenState()];
        outcome.eventsRun = event;
        // Nothing here reads the doubles' event list, and a long run must not keep it all.
        _app->events.clear();
        if (afterEvent)
            afterEvent(event);
    }
    return outcome;
}

std::string Monkey::step()
{
    // A device's answer often comes just after the user has changed screens, which is when an app
    // most easily forgets what it was waiting for; the screen shown right after a change is also
    // the one a run would otherwise leave again at once.
    const int screen = _app->main().currentFrame();
    const bool answering = screen != _lastScreen && uniform(0, 1) == 1;
    _lastScreen = screen;
    int roll = uniform(0, (answering ? _answerWeight : _totalWeight) - 1);
    for (const Action& action : _actions) {
        if (answering && !action.answer)
            continue;
        if (roll < action.weight)
            return action.perform();
        roll -= action.weight;
    }
    return "nothing";
}

// Only timers run during a wait, and none of them puts anything on the main clip, so a wait long
// enough for a raise leaves the overlay on top of whatever the screen shows.
std::string Monkey::brokenRaise()
{
    const bool due = _raiseDone;
    _raiseDone = false;
    if (!due || _app->main().topChild() == _app->element("feedback"))
        return {};
    return "a wait of at least one raise left " + _app->main().topChild()->name() + " above the overlay";
}

std::string Monkey::screenState()
{
    if (_app->main().currentFrame() != scene::PHOTO_SCREEN)
        return "gender screen";
    const auto state = photoState(*_app);
    return state ? stateName(*state) : "none";
}

std::string Monkey::report(int event, const std::string& broken) const
{
    std::ostringstream text;
    text << "seed " << _seed << ", event " << event << ": " << broken << "\n  replay with SCANBOOTH_MONKEY_SEED=" << _seed
         << " SCANBOOTH_MONKEY_EVENTS=" << event << "\n  the events that led there, oldest first:";
    for (const std::string& line : _recent)
        text << "\n    " << line;
    return text.str();
}

std::string Monkey::pressNamed()
{
    // Half the presses go to what the user can see, so runs get deep into the screens; the other
    // half to any name at all, hidden or absent.
    std::vector<std::string> seen;
    for (const std::string& path : PRESS_TARGETS) {
        if (showing(path))
            seen.push_back(path);
    }
    const std::string path = uniform(0, 1) && !seen.empty() ? anyOf(seen) : anyOf(PRESS_TARGETS);
    display::Element* target = _app->element(path);
    if (!target)
        return pressAnywhere() + " (no " + path + " here)";
    const bool shown = target->visible();
    _app->press(path);
    return "press " + path + (shown ? "" : " (hidden)");
}

bool Monkey::showing(const std::string& path) const
{
    for (const display::Element* e = _app->element(path); e; e = e->parent()) {
        if (!e->visible())
            return false;
        if (e == &_app->main())
            return true;
    }
    return false;
}

std::string Monkey::pressAnywhere()
{
    const int x = uniform(-20, _app->stage().displayWidth() + 20);
    const int y = uniform(-20, _app->stage().displayHeight() + 20);
    _app->pressAt(x, y);
    return "press-at " + std::to_string(x) + " " + std::to_string(y);
}

std::string Monkey::wait()
{
    const int ms = uniform(0, MAX_WAIT_MS);
    _app->advance(ms);
    _raiseDone = ms >= RAISE_MS;
    return "wait " + std::to_string(ms);
}

std::string Monkey::pick(bool async)
{
    // The huge picture is rare, as it is in life; the unreadable one as common as any other.
    const bool huge = uniform(0, 9) == 0;
    const int last = static_cast<int>(PICTURES.size()) - 2;
    const int index = uniform(0, last + 1);
    const std::string path = huge ? PICTURES.back().path : index > last ? UNREADABLE : PICTURES[static_cast<size_t>(index)].path;
    const bool answered = _app->cameraRoll.simulateSelect(path, async);
    if (answered && async)
        _asyncPicks.push_back(path);
    return std::string(async ? "pick-async " : "pick ") + path + (answered ? "" : " (picker closed)");
}

std::string Monkey::finishLoad(bool succeed)
{
    if (_asyncPicks.empty())
        return succeed ? "complete (nothing loading)" : "fail (nothing loading)";
    // Any of the loads still waiting, not the oldest: completions arrive out of order.
    const size_t index = static_cast<size_t>(uniform(0, static_cast<int>(_asyncPicks.size()) - 1));
    const std::string path = _asyncPicks[index];
    _asyncPicks.erase(_asyncPicks.begin() + static_cast<std::ptrdiff_t>(index));
    const bool found = succeed ? _app->pictures.complete(path) : _app->pictures.fail(path);
    return std::string(succeed ? "complete " : "fail ") + path + (found ? "" : " (load already gone)");
}

std::string Monkey::toggleStall()
{
    if (_cameras.empty())
        return "stall (no camera)";
    sim::SimCamera* camera = anyOf(_cameras);
    camera->simulateStall(!camera->stalled());
    return std::string(camera->stalled() ? "stall " : "resume ") + platform::positionName(camera->position()) + " camera";
}

std::string Monkey::toggleAd()
{
    const std::string tag = uniform(0, 1) ? "advertising" : "crosspromo";
    auto& available = _app->ads.available;
    if (available.erase(tag))
        return "ad " + tag + " gone";
    available.insert(tag);
    return "ad " + tag + " ready";
}

int Monkey::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(_engine);
}

}
