// The host's parts one at a time: virtual time, the interstitial card, the dot-path walk, the
// backends the options choose, and the host assembled from them.

#include "drive/ScriptRunner.h"
#include "program/HostViews.h"
#include "drive/StateDump.h"
#include "host/Backends.h"
#include "host/Host.h"
#include "host/options/Options.h"
#include "host/VirtualTime.h"
#include "platform/audio/Mixer.h"
#include "platform/display/tree/Element.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/sim/Interstitial.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "platform/sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

namespace {

TEST(VirtualTime, movesTheMixerInStepWithTheTimers)
{
    audio::Mixer mixer;
    auto clip = std::make_shared<audio::SoundClip>();
    clip->channels = mixer.channels();
    // The sample count is in single values, not frames, so the frames of 250 ms are multiplied by
    // the channels. Without that a two-channel clip would last 125 ms and end too early for the
    // checks below.
    clip->samples.assign(size_t(mixer.framesForMs(250) * mixer.channels()), 0.1f);
    int settled = 0;
    host::VirtualTime time(mixer, [&] { ++settled; });
    audio::Mixer::VoiceId voice = 0;
    time.timers().start(100, [&] { voice = mixer.play(clip, "hum", 0, 1); });

    // Started 100 ms in, the 250 ms sound has 50 ms left at 300 ms, and none at 360 ms; a mixer
    // moved all at once before the timers ran would still have it playing.
    time.wait(300);
    EXPECT_EQ(time.now(), 300);
    // The id starts at 0, so another value shows that the timer ran and that play() gave out a
    // voice. Without one, the isLive() checks would say nothing about the clip.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.isLive(voice));
    time.wait(60);
    EXPECT_FALSE(mixer.isLive(voice));
    // Once before each wait and once after each due timer.
    EXPECT_EQ(settled, 3);

    // A negative wait is accepted and leaves the clock at 300 + 60 = 360, so time does not run
    // backwards.
    time.wait(-5);
    EXPECT_EQ(time.now(), 360);
}

TEST(Interstitial, closesOnDismissOrAfterFiveSecondsAndANewerCardOutlivesAnOlderTimer)
{
    sim::VirtualClock clock;
    int changes = 0;
    sim::Interstitial card(clock, [&] { ++changes; });
    // With no card up, dismiss() returns false and the change callback is not called.
    EXPECT_FALSE(card.dismiss());
    EXPECT_EQ(changes, 0);

    card.present("first");
    EXPECT_EQ(card.shown(), "first");
    clock.advance(3000);
    // Opened at 3000, this card is due to close at 8000, while the first card's timer still comes
    // due at 5000 and has to find that its card was replaced.
    card.present("second");
    clock.advance(2000); // the first card's timer: the second card stays
    EXPECT_EQ(card.shown(), "second");
    clock.advance(3000);
    EXPECT_FALSE(card.shown());

    card.present("third");
    EXPECT_TRUE(card.dismiss());
    EXPECT_FALSE(card.shown());
    clock.advance(10000);
    // The five are: first opens, second opens, second times out, third opens, third is dismissed.
    // Putting the second card over the first counts as one change, not as a close and an open.
    EXPECT_EQ(changes, 5); // each open and each close, and nothing for the timers of closed cards
}

// The walk starts among the children of the element it is given, so root's own name is not a step.
// Each step looks at direct children, which is why b is found through a and not by its name alone.
TEST(ElementPath, walksNamesJoinedByDotsAndRefusesEmptySteps)
{
    display::Element root("root");
    // The tree takes over each new element and hands back a plain pointer, which stays good for
    // the comparisons as long as root lives.
    display::Element* a = root.addChild(std::make_unique<display::Element>("a"));
    display::Element* b = a->addChild(std::make_unique<display::Element>("b"));
    struct Case {
        const char* path;
        display::Element* found;
    };
    const Case cases[] = {
        { "a", a }, { "a.b", b }, { "b", nullptr }, { "a.c", nullptr }, { "a.b.c", nullptr },
        { "", nullptr }, { ".", nullptr }, { "a.", nullptr }, { ".a", nullptr }, { "a..b", nullptr }, { "root", nullptr },
    };
    for (const Case& c : cases)
        EXPECT_EQ(display::elementAtPath(root, c.path), c.found) << c.path;
}

TEST(RunModes, aScriptOrTheTourChooseTheScriptedPickerAndTheRecordingBrowser)
{
    // The options are copied out, since the parse result is a temporary that ends with this
    // statement.
    const host::HostOptions interactive = host::parseOptions({})->options;
    EXPECT_EQ(interactive.picker, host::PickerBackend::FileDialog);
    EXPECT_EQ(interactive.browser, host::BrowserBackend::System);
    EXPECT_EQ(interactive.cameraBackend, host::CameraBackend::Machine);
    EXPECT_FALSE(interactive.virtualTime);

    // A script changes the picker and the browser but leaves the clock running in real time; the
    // tour below switches to virtual time as well.
    const host::HostOptions script = host::parseOptions({ "--script", "-" })->options;
    EXPECT_EQ(script.picker, host::PickerBackend::Scripted);
    EXPECT_EQ(script.browser, host::BrowserBackend::Recording);
    EXPECT_FALSE(script.virtualTime);

    // The tour also fixes the seed and names two simulated cameras, so that its input does not
    // depend on the machine.
    const host::HostOptions tour = host::parseOptions({ "--demo", "out" })->options;
    EXPECT_EQ(tour.picker, host::PickerBackend::Scripted);
    EXPECT_TRUE(tour.virtualTime);
    EXPECT_EQ(tour.seed, 7u);
    EXPECT_EQ(tour.cameras, (std::vector<std::string> { "back:640x480", "front:640x480" }));

    // What is given beside --demo replaces the tour's own choice: seed 3 instead of 7, and no
    // cameras instead of the two. The camera none still means the simulated backend, with an empty
    // list.
    const host::HostOptions own = host::parseOptions({ "--demo", "out", "--seed", "3", "--camera", "none" })->options;
    EXPECT_EQ(own.seed, 3u);
    EXPECT_EQ(own.cameraBackend, host::CameraBackend::Simulated);
    EXPECT_TRUE(own.cameras.empty());
}

TEST(RunModes, sharesOpenTheSheetExceptInAScriptOrTheTourAndWhatTheOptionsNameStays)
{
    struct Case {
        std::vector<std::string> arguments;
        host::ShareBackend share;
        host::PickerBackend picker;
    };
    // Share and picker are settled separately. With --script and --share-dir together, the picker
    // still becomes the scripted one while the share stays with the folder; --share-dir alone
    // leaves the picker at the file dialog.
    const Case cases[] = {
        { {}, host::ShareBackend::Sheet, host::PickerBackend::FileDialog },
        { { "--script", "-" }, host::ShareBackend::Traced, host::PickerBackend::Scripted },
        { { "--demo", "out" }, host::ShareBackend::Traced, host::PickerBackend::Scripted },
        { { "--share-dir", "s" }, host::ShareBackend::Folder, host::PickerBackend::FileDialog },
        { { "--script", "-", "--share-dir", "s" }, host::ShareBackend::Folder, host::PickerBackend::Scripted },
        { { "--script", "-", "--share", "sheet", "--picker", "dialog" }, host::ShareBackend::Sheet, host::PickerBackend::FileDialog },
        { { "--share", "trace", "--picker", "scripted" }, host::ShareBackend::Traced, host::PickerBackend::Scripted },
    };
    for (const Case& c : cases) {
        const auto parsed = host::parseOptions(c.arguments);
        EXPECT_TRUE(parsed.error().empty()) << parsed.error();
        EXPECT_EQ(parsed->options.share, c.share) << c.arguments.size();
        EXPECT_EQ(parsed->options.picker, c.picker) << c.arguments.size();
    }
    // An unknown value and a missing value are both reported through error().
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>> { { "--share", "mail" }, { "--share" }, { "--picker", "portal" } })
        EXPECT_FALSE(host::parseOptions(bad).error().empty()) << bad[0];
}

// Options for a repeatable run: the clock, seed and language are fixed, and the devices are
// simulated. They are set directly and do not pass through parseOptions(), so a field not set here
// keeps the default of HostOptions, whatever a script or the tour would have chosen.
host::HostOptions simulatedPhone()
{
    host::HostOptions options;
    options.virtualTime = true;
    options.seed = 7;
    options.language = "en";
    options.logPath = "/dev/null";
    options.cameraBackend = host::CameraBackend::Simulated;
    options.picker = host::PickerBackend::Scripted;
    options.browser = host::BrowserBackend::Recording;
    return options;
}

// Takes a snapshot by writing the host's state as JSON and parsing it back. The object does not
// follow later changes, so call this again after each press or wait. A key that is absent reads as
// 0 or as an empty string, not as an error.
QJsonObject dumpOf(host::Host& host)
{
    program::DrivenHost driven(host);
    return QJsonDocument::fromJson(QByteArray::fromStdString(host::stateDump(driven))).object();
}

TEST(HostAssembly, makesTheBackendsTheOptionsName)
{
    host::Host scripted(simulatedPhone());
    auto started = scripted.start();
    ASSERT_TRUE(started) << started.error();
    EXPECT_NE(scripted.scriptedCameraRoll(), nullptr);
    // Starting the host does not move the virtual clock.
    EXPECT_EQ(dumpOf(scripted)["time"].toInteger(), 0);

    host::HostOptions options = simulatedPhone();
    // The constructor accepts a trace path that cannot be opened; start() is what refuses it, with
    // the option, the path and the system's reason in one message.
    options.tracePath = "/nonexistent-folder/trace.txt";
    host::Host untraceable(options);
    auto refused = untraceable.start();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), "--trace: cannot write '/nonexistent-folder/trace.txt': No such file or directory");
}

// The picker is the backends' and only lent: every app made of the same backends gets one, and
// the picks of a picker whose app is gone reach no handler of that app.
TEST(HostAssembly, thePickerIsLentToEachAppAndOutlivesIt)
{
    auto backends = host::Backends::make(simulatedPhone(), 640, 1136);
    ASSERT_TRUE(backends) << backends.error();
    // This pointer is used after the first app's picker is destroyed, which works because the
    // backends own what it points to.
    sim::ScriptedCameraRoll* scripted = (*backends)->scriptedCameraRoll();
    ASSERT_NE(scripted, nullptr);
    // The counters live outside the inner scope, so they can still be read once the first picker
    // is gone.
    int firstPicks = 0, secondPicks = 0;
    {
        std::unique_ptr<platform::CameraRoll> first = (*backends)->mainServices().makeCameraRoll();
        ASSERT_NE(first, nullptr);
        first->subscribeSelected(&firstPicks, [&](const platform::PickedFile&) { ++firstPicks; });
        // The picker has to be opened before a pick can be simulated; each app opens it once and
        // gets one pick.
        first->browseForImage();
        ASSERT_TRUE(scripted->simulateSelect("a.png"));
    }
    std::unique_ptr<platform::CameraRoll> second = (*backends)->mainServices().makeCameraRoll();
    ASSERT_NE(second, nullptr) << "a second app is given a picker too";
    second->subscribeSelected(&secondPicks, [&](const platform::PickedFile&) { ++secondPicks; });
    second->browseForImage();
    ASSERT_TRUE(scripted->simulateSelect("b.png"));
    // Still 1 after the second pick: b.png reached the second handler and not the one that went
    // away with the first picker.
    EXPECT_EQ(firstPicks, 1);
    EXPECT_EQ(secondPicks, 1);
    // The count is kept by the shared picker, so it adds up the openings of both apps: 1 + 1.
    EXPECT_EQ(scripted->opens(), 2);
}

TEST(HostAssembly, theSimulatedAdCoversTheAppAndTakesOnePress)
{
    host::HostOptions options = simulatedPhone();
    options.simulatedAds = true;
    options.adFetchDelayMs = 100;
    host::Host host(options);
    auto started = host.start();
    ASSERT_TRUE(started) << started.error();
    // A scan and a new one count enough presses for the cadence to show the cross-promotion.
    for (auto [path, ms] : std::initializer_list<std::pair<const char*, int>> {
             { "femaleBtn", 400 }, { "makeBtn", 300 }, { "scanBtn", 21000 }, { "newBtn", 400 }, { "insertBtn", 200 } }) {
        ASSERT_TRUE(host.pressPath(path)) << path;
        host.wait(ms);
    }
    ASSERT_FALSE(dumpOf(host)["interstitial"].toString().isEmpty());
    // Clicks and screen are read before the press, so that the checks below show what the press
    // changed.
    const int clicks = dumpOf(host)["clicks"].toInt();
    const int screen = dumpOf(host)["screen"].toInt();
    // pressPath() reports success although the button does not get the press: the card takes it
    // and closes, and the app's click count and screen stay as they were.
    ASSERT_TRUE(host.pressPath("insertBtn"));
    EXPECT_TRUE(dumpOf(host)["interstitial"].toString().isEmpty());
    EXPECT_EQ(dumpOf(host)["clicks"].toInt(), clicks);
    EXPECT_EQ(dumpOf(host)["screen"].toInt(), screen);
}

}

namespace {

TEST(OptionTable, helpAndVersionAreAnsweredNotPrintedAndTheHelpListsEveryOption)
{
    // The capture has to surround the three parses, as GetCapturedStdout() ends it.
    testing::internal::CaptureStdout();
    const auto help = host::parseOptions({ "--seed", "3", "--help", "--what" });
    const auto shortHelp = host::parseOptions({ "-h" });
    const auto version = host::parseOptions({ "--version" });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(help->action, host::OptionsAction::PrintHelp);
    EXPECT_TRUE(help.error().empty()); // nothing after --help is read
    EXPECT_EQ(shortHelp->action, host::OptionsAction::PrintHelp);
    EXPECT_EQ(version->action, host::OptionsAction::PrintVersion);
    EXPECT_EQ(host::parseOptions({ "--seed", "3" })->action, host::OptionsAction::Run);

    // These entries pin the layout. Descriptions begin after 24 characters; a name too long for
    // that, such as the 26 characters of the indented --exit-after-first-frame, stands on its own
    // line with its description below.
    const std::string text = host::helpText(host::scriptHelp());
    for (const char* entry : { "  --size WxH            the display's size", "  --exit-after-first-frame\n                        print",
             "                        more, in index order;", "  activate, deactivate  the app comes",
             "  pick FILE, pick-async FILE, pick-cancel, pick-error\n                        answer", "  quit                  stop here\n" })
        EXPECT_NE(text.find(entry), std::string::npos) << entry;
    // The short form is accepted, as shown above, but has no entry in the help.
    EXPECT_EQ(text.find("  -h"), std::string::npos);
    EXPECT_EQ(host::parseOptions({ "--log" }).error(), "--log needs a value");
}

TEST(ScriptTable, eachCommandChecksWhatItIsGivenWithOneLineThatSaysWhy)
{
    host::HostOptions options = simulatedPhone();
    host::Host host(options);
    auto started = host.start();
    ASSERT_TRUE(started) << started.error();
    std::ostringstream out;
    program::DrivenHost driven(host);
    host::ScriptRunner runner(driven, out);
    struct Case {
        const char* line;
        const char* error; // empty: it succeeds
    };
    // The lines run in order on one host, and none of them opens a picker, which the pick lines
    // rely on. A file name is the rest of the line, spaces included, so "a file.png" passes as one
    // name and is refused for the closed picker, not for its argument count.
    const Case cases[] = {
        { "", "" }, { "   # only a comment", "" }, { "wait 10 # and a comment", "" },
        { "press", "press takes 1 argument" }, { "press nothing", "press: no element 'nothing' on this screen" },
        { "press-at 1", "press-at takes 2 arguments" }, { "press-at x 1", "press-at wants two finite numbers" },
        { "wait -1", "wait wants milliseconds from 0 to 86400000" }, { "wait 1 2", "wait takes 1 argument" },
        { "activate now", "activate takes 0 arguments" }, { "dump 1", "dump takes 0 arguments" },
        { "pick", "pick wants a file" }, { "pick  a file.png", "pick: no picker is open" },
        { "pick-cancel", "pick-cancel: no picker is open" }, { "pick-error x", "pick-error takes 0 arguments" },
        { "shot", "shot wants a file" }, { "jump", "unknown command 'jump'" },
    };
    for (const Case& c : cases) {
        auto outcome = runner.execute(c.line);
        EXPECT_EQ(outcome.error(), c.error) << c.line;
        // The step can be read only from a successful outcome; a refused line has just its error.
        if (outcome) {
            EXPECT_EQ(*outcome, host::ScriptStep::Next) << c.line;
        }
    }
    // Unlike activate or dump, quit does not refuse an extra word.
    auto quit = runner.execute("quit now");
    ASSERT_TRUE(quit);
    EXPECT_EQ(*quit, host::ScriptStep::Quit);
    EXPECT_EQ(out.str(), "");
}

// The kind of picker is checked before whether one is open: with the scripted picker the same
// commands answer that no picker is open.
TEST(ScriptTable, thePickerMustBeScriptedForPickCommands)
{
    host::HostOptions options = simulatedPhone();
    options.picker = host::PickerBackend::FileDialog;
    host::Host host(options);
    auto started = host.start();
    ASSERT_TRUE(started) << started.error();
    std::ostringstream out;
    program::DrivenHost driven(host);
    host::ScriptRunner runner(driven, out);
    EXPECT_EQ(runner.execute("pick x.png").error(), "pick: the picker is not simulated");
    EXPECT_EQ(runner.execute("pick-cancel").error(), "pick-cancel: the picker is not simulated");
}

}

namespace {

TEST(TimerOwners, aTimerSkipsTheCallbackOfAnOwnerThatIsGoneOrRenewed)
{
    sim::VirtualClock clock;
    std::vector<std::string> ran;
    // Held by pointer so that this owner can be destroyed while its timer is still pending.
    auto gone = std::make_unique<platform::Lifetime>();
    platform::Lifetime renewed;
    platform::Lifetime kept;
    clock.startFor(gone->token(), 10, [&] { ran.push_back("gone"); });
    clock.startFor(renewed.token(), 10, [&] { ran.push_back("older"); });
    // Renewing ends the tokens handed out so far without destroying the owner, so the older
    // callback is skipped and one started with a new token runs.
    renewed.renew();
    clock.startFor(renewed.token(), 10, [&] { ran.push_back("newer"); });
    clock.startFor(kept.token(), 10, [&] { ran.push_back("kept"); });
    gone.reset();
    clock.advance(10);
    // Timers due at the same moment run in the order they were started.
    EXPECT_EQ(ran, (std::vector<std::string> { "newer", "kept" }));

    // An element's own lifetime works the same way.
    auto element = std::make_unique<display::Element>("e");
    clock.startFor(element->lifetime(), 5, [&] { ran.push_back("element"); });
    element.reset();
    clock.advance(5);
    // Still the two entries from before, so the element's callback did not run.
    EXPECT_EQ(ran.size(), 2u);
}

}
