#include "access/StageAccessibility.h"
#include "app/Main.h"
#include "host/Host.h"
#include "program/StageWindow.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/picker/WindowGallery.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "scene/Artwork.h"
#include "platform/display/tree/Clip.h"
#include "scene/Catalogue.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SCAN_MS = 12000; // the whole net animation and the result, with room to spare
const char* const BIG_BEAR = "You are the Big Bear. Strong, loyal and seriously into naps.";

// What the bridge was told: the event's kind and the name of the node it concerns.
struct Seen {
    QAccessible::Event type;
    std::string name;
};

const char* roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return "Button";
    case QAccessible::Dialog:
        return "Dialog";
    case QAccessible::StaticText:
        return "Text";
    case QAccessible::StatusBar:
        return "Status";
    case QAccessible::Heading:
        return "Heading";
    case QAccessible::Graphic:
        return "Image";
    case QAccessible::Grouping:
        return "Screen";
    default:
        return "Other";
    }
}

// The real host on simulated devices and virtual time, in a window on the offscreen platform.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    void start(std::function<void(host::HostOptions&)> adjust)
    {
        _window.reset();
        _host.reset();
        host::HostOptions options;
        options.virtualTime = true;
        options.seed = 5;
        options.cameraBackend = host::CameraBackend::Simulated;
        options.cameras = { "back:640x480", "front:640x480" };
        options.picker = host::PickerBackend::Scripted;
        options.browser = host::BrowserBackend::Recording;
        options.share = host::ShareBackend::Traced;
        options.tracePath = _folder.filePath("trace.txt").toStdString();
        if (adjust)
            adjust(options);
        _host = std::make_unique<host::Host>(options);
        auto started = _host->start();
        ASSERT_TRUE(started) << started.error();
        _window = std::make_unique<program::StageWindow>(*_host);
        // As a screen reader would, the tests hear every reading.
        layer().setEventObserver([](QAccessible::Event, QAccessibleInterface*) { });
        _window->show();
        settle();
    }

    void TearDown() override
    {
        _window.reset();
        _host.reset();
    }

    host::StageAccessibility& layer() { return _window->accessibility(); }
    QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(_window.get()); }

    void settle(int ms = 0)
    {
        _host->wait(ms);
        layer().refresh();
    }

    // Every node under the window, depth first, as "Role:Name" with dialogs' contents after them.
    std::vector<std::string> outline(QAccessibleInterface* parent = nullptr)
    {
        if (!parent)
            parent = root();
        std::vector<std::string> out;
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            const char* role = roleName(child->role());
            out.push_back(std::string(role) + ":" + child->text(QAccessible::Name).toStdString());
            for (const std::string& inner : outline(child))
                out.push_back("  " + inner);
        }
        return out;
    }

    QAccessibleInterface* find(const std::string& name, QAccessibleInterface* parent = nullptr)
    {
        if (!parent)
            parent = root();
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            if (child->text(QAccessible::Name).toStdString() == name)
                return child;
            if (QAccessibleInterface* inner = find(name, child))
                return inner;
        }
        return nullptr;
    }

    // A screen reader's press: the node's own press action.
    void activate(const std::string& name)
    {
        QAccessibleInterface* node = find(name);
        ASSERT_NE(node, nullptr) << name << " is not in the tree";
        ASSERT_NE(node->actionInterface(), nullptr) << name << " has no actions";
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(_window.get(), &press);
        settle();
    }

    // Every control shown is named by the artwork, not by its element's name, which a control the
    // loader does not know of would fall back to.
    void expectControlsNamedByTheArtwork()
    {
        for (const host::AccessibleNode& node : layer().tree().nodes) {
            if (node.role == host::AccessibleRole::Button && node.element) {
                EXPECT_NE(node.name, node.element->name()) << node.name << " has no name in the artwork";
            }
        }
    }

    // What the artwork names a frame of the scan card.
    std::string frameName(int frame) { return _host->artwork().symbol("scanBtn")->frameAccessibleNames[frame - 1]; }

    // The creature of the result the scan card shows, as the artwork names it.
    std::string resultCreature()
    {
        const auto* card = dynamic_cast<const display::Clip*>(_host->elementAtPath("scanBtn"));
        return card ? _host->artwork().symbol("scanBtn")->frameCreatures[size_t(card->currentFrame() - 1)] : std::string();
    }
    // What the artwork calls a control, in the interface language.
    std::string nameOf(const char* symbol) { return _host->artwork().symbol(symbol)->accessibleName; }

    std::string focusedName()
    {
        const host::AccessibleNode* node = layer().focus().focused();
        return node ? node->name : std::string();
    }

    // Tabs forwards until `name` has the focus; fails when a whole round does not reach it.
    void tabTo(const std::string& name)
    {
        for (int i = 0; i < 12 && focusedName() != name; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name);
    }

    int traced(const std::string& prefix)
    {
        QFile file(_folder.filePath("trace.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int count = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(QByteArray::fromStdString(prefix)))
                ++count;
        }
        return count;
    }

    QTemporaryDir _folder;
    std::unique_ptr<host::Host> _host;
    std::unique_ptr<program::StageWindow> _window;
};

TEST_F(Accessibility, theWindowIsNamedAfterTheAppAndHoldsTheGenderScreensControls)
{
    EXPECT_EQ(root()->role(), QAccessible::Window);
    EXPECT_EQ(root()->text(QAccessible::Name), "scanbooth");
    // The banner's press does nothing: it is the screen's heading, and the screen a group named by
    // it; the lines drawn on the screen are text, in reading order between the controls.
    EXPECT_EQ(outline(), (std::vector<std::string> { "Screen:scanbooth: which creature are you?", "  Heading:scanbooth: which creature are you?",
                             "  Text:Who is stepping in?", "  Button:Female", "  Button:Male", "  Text:Just for fun. No photo leaves your phone.",
                             "Button:Rate scanbooth" }));
    QAccessibleInterface* screen = root()->child(0);
    QAccessibleInterface* male = find("Male");
    EXPECT_EQ(male->text(QAccessible::Description), "Choose male and go on to the photo");
    EXPECT_EQ(male->parent(), screen);
    EXPECT_EQ(screen->indexOfChild(male), 3);
    EXPECT_TRUE(male->state().focusable);
    const auto labels = screen->relations(QAccessible::Labelled);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first, screen->child(0)) << "the screen is labelled by its heading";
    for (const char* text : { "scanbooth: which creature are you?", "Who is stepping in?" }) {
        ASSERT_NE(find(text, screen)->textInterface(), nullptr) << text;
        EXPECT_EQ(find(text, screen)->textInterface()->text(0, -1).toStdString(), text);
        EXPECT_FALSE(find(text, screen)->state().focusable) << text << ": Tab stops at what can be pressed, and at the status";
    }
    EXPECT_EQ(male->actionInterface()->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
}

// The first frame waits for nothing the tree holds: the window is drawn before the display is
// read, and the tree is whole as soon as it is.
TEST_F(Accessibility, theTreeIsReadOnceTheFirstFrameIsDrawn)
{
    _window.reset();
    _window = std::make_unique<program::StageWindow>(*_host);
    layer().setEventObserver([](QAccessible::Event, QAccessibleInterface*) { });
    int readsAtFirstFrame = -1;
    _window->setFirstFrameCallback([&] { readsAtFirstFrame = layer().reads(); });
    EXPECT_EQ(layer().reads(), 0);
    _window->show();
    for (int turn = 0; turn < 1000 && layer().reads() == 0; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(readsAtFirstFrame, 0);
    EXPECT_EQ(layer().reads(), 1);
    ASSERT_NE(find("Male"), nullptr);
    EXPECT_EQ(find("Male")->text(QAccessible::Description), "Choose male and go on to the photo");
}

// With no screen reader, no key used and nobody observing, the display is not read at all; it is
// read once a screen reader starts, or at the first key, and the focus then moves over what is
// shown at that moment.
TEST_F(Accessibility, theTreeIsReadOnlyOnceSomeoneHearsIt)
{
    auto send = [this](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, _window->mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(_window.get(), &event);
    };
    const std::function<void()> comes[] = {
        [] { QAccessible::setActive(true); },
        [this] {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(_window.get(), &tab);
        },
    };
    for (const auto& come : comes) {
        start({});
        _window.reset();
        _window = std::make_unique<program::StageWindow>(*_host);
        _window->show();
        _host->wait(0);
        const display::Element* male = _host->elementAtPath("maleBtn");
        const display::Rect r = male->shownRect(male->contentBounds());
        send(QEvent::MouseButtonPress, QPointF(r.x + r.w / 2, r.y + r.h / 2));
        send(QEvent::MouseButtonRelease, QPointF(r.x + r.w / 2, r.y + r.h / 2));
        _host->wait(1000);
        for (int turn = 0; turn < 100; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(layer().reads(), 0);
        come();
        for (int turn = 0; turn < 100 && layer().reads() == 0; ++turn)
            QCoreApplication::processEvents();
        QAccessible::setActive(false);
        EXPECT_EQ(layer().reads(), 1);
        ASSERT_NE(find("Use camera"), nullptr) << "the photo screen, as shown";
        EXPECT_EQ(find("Male"), nullptr);
    }
    ASSERT_NE(layer().focus().focused(), nullptr);
    EXPECT_NE(find(layer().focus().focused()->name), nullptr) << "Tab comes to a control of the screen shown";
}

TEST_F(Accessibility, aNodesRectangleIsItsElementOnTheScreen)
{
    _window->move(30, 40);
    settle();
    for (const char* path : { "maleBtn", "femaleBtn", "feedback.feedbackButton" }) {
        display::Element* element = _host->elementAtPath(path);
        const display::Rect r = element->shownRect(element->contentBounds());
        const QRect expected(_window->mapToGlobal(QPointF(r.x, r.y)).toPoint(), QSize(int(std::lround(r.w)), int(std::lround(r.h))));
        const host::AccessibleNode* node = nullptr;
        for (const auto& n : layer().tree().nodes) {
            if (n.element == element)
                node = &n;
        }
        ASSERT_NE(node, nullptr) << path;
        EXPECT_EQ(find(node->name)->rect(), expected) << path;
        // Asked from the window down, as a screen reader's review asks: the screen, then its node.
        QAccessibleInterface* at = root()->childAt(expected.center().x(), expected.center().y());
        if (at && at->role() == QAccessible::Grouping)
            at = at->childAt(expected.center().x(), expected.center().y());
        EXPECT_EQ(at, find(node->name)) << path;
    }
}

// Each state of the photo screen shows the controls its table names, and nothing hidden; the scan
// card is read as text once it no longer takes presses.
TEST_F(Accessibility, theTreeFollowsEveryStateOfThePhotoScreen)
{
    expectControlsNamedByTheArtwork();
    activate("Male");
    const std::vector<std::string> top { "Screen:Creature Scanner 3000", "  Heading:Creature Scanner 3000" };
    auto screen = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = top;
        all.insert(all.end(), rest.begin(), rest.end());
        all.push_back("Button:Rate scanbooth");
        return all;
    };
    EXPECT_EQ(outline(), screen({ "  Image:Live camera, back", "  Button:Use camera", "  Button:Pick a photo" }));
    expectControlsNamedByTheArtwork();
    activate("Use camera");
    EXPECT_EQ(outline(), screen({ "  Image:Live camera, back", "  Button:Switch camera, back camera on", "  Button:Scan" }));
    expectControlsNamedByTheArtwork();
    activate("Scan");
    EXPECT_EQ(outline(), screen({ "  Image:Photo taken for the scan", "  Status:" + frameName(scene::SCAN_SCANNING) }));
    settle(SCAN_MS);
    const std::vector<std::string> result = outline();
    ASSERT_EQ(result.size(), 8u);
    EXPECT_EQ(result[3].rfind("  Status:You are the ", 0), 0u) << result[3];
    EXPECT_EQ(std::vector<std::string>(result.begin() + 4, result.end()),
        (std::vector<std::string> { "  Button:Back", "  Button:Scan again", "  Button:Share", "Button:Rate scanbooth" }));
    QAccessibleInterface* card = find(result[3].substr(std::string("  Status:").size()));
    EXPECT_EQ(card->actionInterface(), nullptr) << "the result takes no press";
    EXPECT_TRUE(card->state().focusable);
    EXPECT_EQ(card->text(QAccessible::Description), "Your creature. Share it, scan again or go back") << "its own, not the scan control's";
    ASSERT_NE(card->textInterface(), nullptr);
    EXPECT_EQ(card->textInterface()->text(0, card->textInterface()->characterCount()), card->text(QAccessible::Name));
    expectControlsNamedByTheArtwork();
}

TEST_F(Accessibility, aMaleResultReadsAsItsCard)
{
    // The seeded random source picks the same card on every run; read which by its frame.
    activate("Male");
    activate("Use camera");
    activate("Scan");
    settle(SCAN_MS);
    auto* scan = dynamic_cast<display::Clip*>(_host->elementAtPath("scanBtn"));
    ASSERT_NE(scan, nullptr);
    const scene::SymbolDef* symbol = _host->artwork().symbol("scanBtn");
    QAccessibleInterface* card = find(symbol->frameAccessibleNames[scan->currentFrame() - 1]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), QAccessible::StatusBar);
    EXPECT_GT(scan->currentFrame(), scene::MALE_RESULT_BASE);
    EXPECT_EQ(symbol->frameAccessibleNames[scene::MALE_RESULT_BASE + 1], BIG_BEAR);
}

// A screen reader on a German phone speaks the German the screen shows; the window keeps the app's name.
TEST_F(Accessibility, aGermanDeviceHearsGermanNames)
{
    start([](host::HostOptions& options) { options.language = "de"; });
    EXPECT_EQ(root()->text(QAccessible::Name), "scanbooth");
    for (const char* name : { "scanbooth: Welches Tier bist du?", "Mädchen", "Junge", "scanbooth bewerten" })
        EXPECT_NE(find(name), nullptr) << name;
    ASSERT_NE(find("Junge"), nullptr);
    EXPECT_EQ(find("Junge")->text(QAccessible::Description), "Junge wählen und weiter zum Foto");
    activate("Junge");
    EXPECT_NE(find("Kamera"), nullptr);
    EXPECT_NE(find("Foto wählen"), nullptr);
    EXPECT_EQ(find("Male"), nullptr);
}

TEST_F(Accessibility, theRatePromptIsADialogWithItsTwoAnswers)
{
    EXPECT_EQ(find("Yes!"), nullptr) << "hidden answers are not in the tree";
    activate("Rate scanbooth");
    QAccessibleInterface* prompt = find("Enjoying scanbooth?");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->role(), QAccessible::Dialog);
    EXPECT_EQ(prompt->text(QAccessible::Description), "Rate us! It takes two taps and helps more creatures get found.");
    EXPECT_EQ(outline(prompt), (std::vector<std::string> { "Button:Yes!", "Button:Not now" }));
    EXPECT_EQ(find("Yes!")->parent(), prompt);
    expectControlsNamedByTheArtwork();
    activate("Not now");
    EXPECT_EQ(find("Enjoying scanbooth?"), nullptr);
    EXPECT_EQ(traced("sound.play ClickSnd"), 0) << "the overlay's presses are not counted";
}

TEST_F(Accessibility, theAdvertisementIsADialogThatItsOneActionCloses)
{
    start([](host::HostOptions& o) {
        o.simulatedAds = true;
        o.adFetchDelayMs = 10;
    });
    settle(100);
    activate("Male");
    settle(100);
    tabTo("Rate scanbooth");
    activate("Use camera"); // the second counted press shows the cross-promotion
    ASSERT_TRUE(_host->interstitialTag());
    EXPECT_EQ(outline(), (std::vector<std::string> { "Dialog:Advertisement", "  Button:Close advertisement" }));
    EXPECT_EQ(find("Advertisement")->text(QAccessible::Description), "crosspromo");
    EXPECT_EQ(focusedName(), "Close advertisement");
    activate("Close advertisement");
    EXPECT_FALSE(_host->interstitialTag());
    EXPECT_EQ(outline(), (std::vector<std::string> { "Screen:Creature Scanner 3000", "  Heading:Creature Scanner 3000", "  Image:Live camera, back",
                             "  Button:Switch camera, back camera on", "  Button:Scan", "Button:Rate scanbooth" }));
    EXPECT_EQ(focusedName(), "Rate scanbooth") << "the focus comes back to where it was before the card";
}

TEST_F(Accessibility, aScreenReadersPressIsAPointerPressAtTheCentre)
{
    const QAccessible::Id female = QAccessible::uniqueId(find("Female"));
    activate("Male");
    EXPECT_EQ(_host->main().currentFrame(), scene::PHOTO_SCREEN);
    EXPECT_EQ(traced("sound.play ClickSnd"), 1);
    // What a screen reader still holds of the discarded screen is gone, not dangling.
    EXPECT_EQ(QAccessible::accessibleInterface(female), nullptr);
}

// A picked photo is named by its file and told as it is placed, though the focus goes to Scan:
// otherwise only a review of the whole screen would find it.
TEST_F(Accessibility, aPlacedPhotoIsToldByItsFileName)
{
    QImage beach(64, 48, QImage::Format_RGB32);
    beach.fill(Qt::yellow);
    const QString path = _folder.filePath("beach.png");
    ASSERT_TRUE(beach.save(path));
    std::vector<Seen> seen;
    layer().setEventObserver([&](QAccessible::Event type, QAccessibleInterface* iface) {
        seen.push_back({ type, iface->text(QAccessible::Name).toStdString() });
    });
    activate("Female");
    key(Qt::Key_Tab);
    tabTo("Pick a photo");
    key(Qt::Key_Return);
    ASSERT_TRUE(_host->scriptedCameraRoll()->simulateSelect(path.toStdString()));
    settle(100);
    EXPECT_NE(find("Your photo: beach.png"), nullptr) << "the picture area is named by the file";
    const auto told = [&] {
        return std::count_if(seen.begin(), seen.end(),
            [](const Seen& s) { return s.type == QAccessible::ObjectShow && s.name == "Your photo: beach.png placed"; });
    };
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(focusedName(), "Scan") << "the focus goes on to the scan it made possible";
    key(Qt::Key_Tab);
    settle(100);
    EXPECT_EQ(told(), 1) << "told once, not at every reading";
}

// A screen reader hears controls go and come with a change of screen, and where the focus went.
TEST_F(Accessibility, aChangeOfScreenIsAnnounced)
{
    std::vector<Seen> seen;
    layer().setEventObserver([&](QAccessible::Event type, QAccessibleInterface* iface) {
        seen.push_back({ type, iface->text(QAccessible::Name).toStdString() });
    });
    activate("Female");
    auto has = [&](QAccessible::Event type, const std::string& name) {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.type == type && s.name == name; });
    };
    for (const char* gone : { "Female", "Male", "scanbooth: which creature are you?" })
        EXPECT_TRUE(has(QAccessible::ObjectDestroyed, gone)) << gone;
    for (const char* came : { "Use camera", "Pick a photo" })
        EXPECT_TRUE(has(QAccessible::ObjectCreated, came)) << came;
    EXPECT_TRUE(has(QAccessible::Focus, "Use camera"));
    EXPECT_FALSE(has(QAccessible::ObjectCreated, "Rate scanbooth")) << "the overlay stays the same node";
    EXPECT_FALSE(has(QAccessible::ObjectDestroyed, "Rate scanbooth"));

    // The scan card turning from a control into text, and its text changing, are heard too: each
    // is a new object that takes the focus, which a screen reader speaks whatever it was doing.
    activate("Use camera");
    seen.clear();
    activate("Scan");
    EXPECT_TRUE(has(QAccessible::ObjectDestroyed, "Scan"));
    EXPECT_TRUE(has(QAccessible::ObjectCreated, frameName(scene::SCAN_SCANNING)));
    EXPECT_TRUE(has(QAccessible::Focus, frameName(scene::SCAN_SCANNING)));
    seen.clear();
    settle(SCAN_MS);
    auto result = [](QAccessible::Event type) {
        return [type](const Seen& s) { return s.type == type && s.name.rfind("You are the ", 0) == 0; };
    };
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), result(QAccessible::ObjectCreated)));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), result(QAccessible::Focus)));
    EXPECT_TRUE(has(QAccessible::ObjectDestroyed, frameName(scene::SCAN_SCANNING)));
    EXPECT_TRUE(has(QAccessible::ObjectCreated, "Share"));

    // Nothing is announced when nothing a reader can find changed.
    seen.clear();
    settle(2000);
    EXPECT_TRUE(seen.empty()) << seen.size() << " events, the first " << seen.front().name;
}

// A live camera draws its frames and changes nothing a screen reader finds: over a camera run the
// tree is read no more often than over the same run without a camera. The camera's frames must
// have been drawn over the run, or the comparison would say nothing.
TEST_F(Accessibility, aLiveCameraCostsTheTreeNoReads)
{
    struct Run {
        int reads = 0;
        int frames = 0; // the window's frames
    };
    auto overARun = [&](std::vector<std::string> cameras) {
        start([&](host::HostOptions& o) { o.cameras = cameras; });
        activate("Male");
        activate("Use camera");
        const Run before { layer().reads(), traced("frame") };
        _host->wait(3000);
        return Run { layer().reads() - before.reads, traced("frame") - before.frames };
    };
    const Run withCamera = overARun({ "back:640x480" });
    ASSERT_NE(find("Live camera, back"), nullptr);
    const Run without = overARun({});
    ASSERT_EQ(find("Live camera, back"), nullptr);
    RecordProperty("readsWithCamera", withCamera.reads);
    RecordProperty("readsWithoutCamera", without.reads);
    RecordProperty("framesWithCamera", withCamera.frames);
    EXPECT_GE(withCamera.frames, 60) << "the camera's frames were not drawn over three seconds";
    EXPECT_EQ(withCamera.reads, without.reads);
}

class Keyboard : public Accessibility { };

TEST_F(Keyboard, tabAndShiftTabWalkTheControlsInReadingOrderAndWrap)
{
    EXPECT_EQ(focusedName(), "Female") << "the first control of the first screen, not its heading";
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focusedName());
    }
    EXPECT_EQ(order, (std::vector<std::string> { "Male", "Rate scanbooth", "Female" }));
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "Rate scanbooth");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Male");
    EXPECT_TRUE(find("Male")->state().focused);
    EXPECT_FALSE(find("Female")->state().focused);
}

// The whole road without a pointer: choose, use the camera, scan, share, scan again and answer
// the rate prompt, then go back.
TEST_F(Keyboard, aWholeScanShareRatingAndReturnNeedNoPointer)
{
    tabTo("Male");
    key(Qt::Key_Return);
    ASSERT_EQ(_host->main().currentFrame(), scene::PHOTO_SCREEN);
    EXPECT_EQ(focusedName(), "Use camera") << "a new screen's first control takes the focus";
    key(Qt::Key_Space);
    EXPECT_EQ(focusedName(), "Scan") << "the pressed control went; the main action it showed has the focus";
    ASSERT_NE(find("Scan"), nullptr);
    EXPECT_EQ(find("Scan")->text(QAccessible::Description), "Find out which creature the face is") << "Scan says what it does";
    key(Qt::Key_Return);
    EXPECT_EQ(traced("sound.play ScanSnd"), 1);
    EXPECT_EQ(focusedName(), frameName(scene::SCAN_SCANNING)) << "the scan says itself";
    settle(SCAN_MS);
    EXPECT_EQ(focusedName().rfind("You are the ", 0), 0u) << "the result takes the focus as it appears";
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Back") << "and Tab goes on to the result's controls";
    tabTo("Share");
    key(Qt::Key_Return);
    EXPECT_EQ(traced("share.share"), 1);
    tabTo("Scan again");
    key(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "Yes!") << "the rate prompt opens with its first answer focused";
    key(Qt::Key_Return);
    EXPECT_EQ(traced("browser.open"), 1);
    EXPECT_EQ(find("Enjoying scanbooth?"), nullptr);
    EXPECT_EQ(focusedName(), "Use camera") << "Scan again went with the new scan: the screen's first control";
    key(Qt::Key_Return);
    tabTo("Scan");
    key(Qt::Key_Return);
    settle(SCAN_MS);
    tabTo("Back");
    key(Qt::Key_Return);
    EXPECT_EQ(_host->main().currentFrame(), scene::GENDER_SCREEN);
    EXPECT_EQ(focusedName(), "Female");
    EXPECT_EQ(find("scanbooth: which creature are you?")->role(), QAccessible::Grouping) << "the banner is a heading again";
    EXPECT_EQ(traced("sound.play ClickSnd"), 7);
}

// The share sheet over a phone's display, by keyboard: it takes the focus, Return presses its
// buttons, what an action did is a status that takes the focus (so a screen reader speaks it),
// and Escape closes it with the focus back on Share.
TEST_F(Keyboard, theShareSheetIsReachedAndLeftByKeysAndPutsTheFocusBackOnShare)
{
    // Save writes into a home of the test's own.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    const std::unique_ptr<void, std::function<void(void*)>> restore(this, [&](void*) { qputenv("HOME", savedHome); });
    start([](host::HostOptions& o) { o.share = host::ShareBackend::Sheet; });
    tabTo("Male");
    key(Qt::Key_Return);
    tabTo("Use camera");
    key(Qt::Key_Return);
    tabTo("Scan");
    key(Qt::Key_Return);
    settle(SCAN_MS);
    tabTo("Share");
    key(Qt::Key_Return);
    ASSERT_NE(_host->sheet(), nullptr) << "no sheet over the display";
    const std::vector<std::string> sheet = outline();
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet[0], "Dialog:Share with ...") << "the sheet is all there is to read";
    EXPECT_NE(find("Picture of your result: " + resultCreature()), nullptr) << "the picture is named after the result";
    for (const char* button : { "Save", "Copy", "Open", "Cancel" }) {
        QAccessibleInterface* node = find(button);
        ASSERT_NE(node, nullptr) << button;
        EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << button << " says nothing of what it does";
    }
    for (const std::string& line : sheet)
        EXPECT_FALSE(line.substr(line.find(':') + 1).empty()) << "a node without a name: " << line;
    EXPECT_EQ(focusedName(), "Save");

    key(Qt::Key_Return);
    EXPECT_EQ(focusedName().rfind("Saved to ", 0), 0u) << "what Save did takes the focus: " << focusedName();
    EXPECT_EQ(traced("sheet.saved"), 1);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Save") << "Tab stays in the sheet";
    key(Qt::Key_Escape);
    EXPECT_EQ(_host->sheet(), nullptr);
    EXPECT_EQ(focusedName(), "Share") << "closing the sheet gives the focus back to Share";
    EXPECT_EQ(traced("sheet.cancel"), 1);
}

// The sheet's picture is named after the result's creature in every language, not only where the
// card's sentence happens to start as the English does.
TEST_F(Keyboard, theSharedPictureIsNamedAfterTheCreatureInFrench)
{
    start([](host::HostOptions& o) {
        o.share = host::ShareBackend::Sheet;
        o.language = "fr";
    });
    tabTo(nameOf("femaleBtn"));
    key(Qt::Key_Return);
    tabTo(nameOf("makeBtn"));
    key(Qt::Key_Return);
    tabTo(nameOf("scanBtn"));
    key(Qt::Key_Return);
    settle(SCAN_MS);
    const std::string creature = resultCreature();
    ASSERT_FALSE(creature.empty());
    tabTo(nameOf("shareBtn"));
    key(Qt::Key_Return);
    ASSERT_NE(_host->sheet(), nullptr);
    // French sets a narrow no-break space before the colon.
    EXPECT_NE(find("Image de ton résultat\u202F: " + creature), nullptr) << "the picture is named after " << creature;
    EXPECT_EQ(find("Image de ton résultat"), nullptr);
}

// The picker's gallery over a phone's display, by keyboard: every thumbnail is a button named by
// its file, the focus starts on the newest, the arrows walk the grid and scroll what they reach
// into view, Return places the focused picture, and Escape closes with nothing picked.
TEST_F(Keyboard, theGalleryIsWalkedByArrowsAndReturnPlacesTheFocusedPicture)
{
    QTemporaryDir pictures;
    for (int i = 0; i < 60; ++i) {
        QImage picture(48, 64, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 11, 180, 220));
        const QString path = pictures.filePath(QString("shot%1.png").arg(i, 2, 10, QChar('0')));
        ASSERT_TRUE(picture.save(path));
        // shot59 is the newest.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(i - 100), QFileDevice::FileModificationTime));
    }
    const QByteArray saved = qgetenv("XDG_PICTURES_DIR");
    qputenv("XDG_PICTURES_DIR", pictures.path().toLocal8Bit());
    const std::unique_ptr<void, std::function<void(void*)>> restore(this, [&](void*) { qputenv("XDG_PICTURES_DIR", saved); });
    start([](host::HostOptions& o) { o.picker = host::PickerBackend::FileDialog; });
    tabTo("Male");
    key(Qt::Key_Return);
    tabTo("Pick a photo");
    key(Qt::Key_Return);
    ASSERT_NE(_host->gallery(), nullptr) << "no gallery over the display";
    const std::vector<std::string> lines = outline();
    ASSERT_EQ(lines.size(), 1u + 60u + 2u);
    EXPECT_EQ(lines[0], "Dialog:Choose a picture") << "the gallery is all there is to read";
    EXPECT_EQ(lines[1], "  Button:shot59.png");
    EXPECT_EQ(lines[60], "  Button:shot00.png");
    EXPECT_EQ(lines[61], "  Button:Other files…");
    EXPECT_EQ(lines[62], "  Button:Cancel");
    EXPECT_EQ(focusedName(), "shot59.png") << "the newest picture takes the focus";

    key(Qt::Key_Right);
    EXPECT_EQ(focusedName(), "shot58.png");
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(focusedName(), "shot59.png") << "the first stays put at the edge";
    key(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "shot" + std::to_string(59 - _host->gallery()->columns()) + ".png") << "Down goes a row down";
    const QRectF grid = _host->gallery()->gridRect();
    for (int i = 0; i < 9; ++i)
        key(Qt::Key_Down);
    const host::AccessibleNode* focused = layer().focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name, "shot" + std::to_string(59 - 10 * _host->gallery()->columns()) + ".png");
    EXPECT_TRUE(grid.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(focused->rect.x, focused->rect.y, focused->rect.w, focused->rect.h)))
        << focused->name << " was left out of view";
    EXPECT_GT(_host->gallery()->scroll(), 0) << "the grid did not scroll to what the focus reached";
    const std::string chosen = focused->name;

    key(Qt::Key_Return);
    EXPECT_EQ(_host->gallery(), nullptr);
    settle(100);
    EXPECT_TRUE(_host->elementAtPath("scanBtn")->visible()) << chosen << " was not placed";
    EXPECT_EQ(traced("picture.loaded"), 1) << "one pick";

    // Once more, left with Escape: nothing picked, the focus back in the photo screen.
    start([](host::HostOptions& o) { o.picker = host::PickerBackend::FileDialog; });
    tabTo("Male");
    key(Qt::Key_Return);
    tabTo("Pick a photo");
    key(Qt::Key_Return);
    ASSERT_NE(_host->gallery(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(_host->gallery(), nullptr);
    EXPECT_EQ(focusedName(), "Pick a photo");
    EXPECT_FALSE(_host->elementAtPath("scanBtn")->visible());
}

TEST_F(Keyboard, otherKeysAndHeldKeysPressNothing)
{
    tabTo("Male");
    for (int k : { int(Qt::Key_A), int(Qt::Key_Escape), int(Qt::Key_Down) })
        key(k);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(_window.get(), &held);
    settle();
    EXPECT_EQ(_host->main().currentFrame(), scene::GENDER_SCREEN);
    EXPECT_EQ(traced("sound.play ClickSnd"), 0);
}

// The result is what the user waits for: it takes the focus from wherever it went during the scan.
TEST_F(Keyboard, theResultTakesTheFocusFromWhereverItWas)
{
    tabTo("Male");
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    tabTo("Scan");
    key(Qt::Key_Return);
    tabTo("Rate scanbooth");
    settle(SCAN_MS);
    EXPECT_EQ(focusedName().rfind("You are the ", 0), 0u) << focusedName();
    EXPECT_TRUE(find(focusedName())->state().focused);
    key(Qt::Key_Return);
    EXPECT_EQ(traced("sound.play ClickSnd"), 3) << "Return on the result presses nothing";
}

// While the rate prompt is open the keyboard stays in it, and Escape answers "Not now"; the
// pointer may still press what the prompt does not cover.
TEST_F(Keyboard, theRatePromptKeepsTheKeyboardAndEscapeAnswersNotNow)
{
    tabTo("Rate scanbooth");
    key(Qt::Key_Return);
    ASSERT_EQ(focusedName(), "Yes!");
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focusedName());
    }
    EXPECT_EQ(order, (std::vector<std::string> { "Not now", "Yes!", "Not now" }));
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "Yes!");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Not now");

    key(Qt::Key_Escape);
    EXPECT_EQ(find("Enjoying scanbooth?"), nullptr) << "Escape closes the prompt";
    EXPECT_EQ(traced("browser.open"), 0) << "as Not now does: nothing is opened";
    EXPECT_EQ(traced("sound.play ClickSnd"), 0);
    EXPECT_EQ(focusedName(), "Rate scanbooth");
    key(Qt::Key_Escape);
    EXPECT_EQ(traced("sound.play ClickSnd"), 0) << "without a dialog Escape does nothing";

    // Open again over the photo screen: a screen reader's press on the camera switch, which the
    // prompt does not cover, still switches, and the keyboard stays in the prompt.
    activate("Male");
    activate("Use camera");
    settle(300); // the overlay's raise, above the screen just made
    activate("Rate scanbooth");
    ASSERT_NE(find("Enjoying scanbooth?"), nullptr);
    activate("Switch camera, back camera on");
    EXPECT_NE(find("Switch camera, front camera on"), nullptr);
    EXPECT_NE(find("Enjoying scanbooth?"), nullptr);
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusedName() == "Yes!" || focusedName() == "Not now") << focusedName();
}

// The camera switch says which camera is on, and the picture area what it shows.
TEST_F(Keyboard, theCameraSwitchSaysWhichCameraIsOn)
{
    activate("Male");
    activate("Use camera");
    ASSERT_NE(find("Switch camera, back camera on"), nullptr);
    EXPECT_NE(find("Live camera, back"), nullptr);
    tabTo("Switch camera, back camera on");
    key(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "Switch camera, front camera on") << "the same control, telling the new camera";
    EXPECT_NE(find("Live camera, front"), nullptr);
    EXPECT_EQ(traced("sound.play ClickSnd"), 2) << "the switch is not counted";
}

// A real ad service's card may last longer than a scan: the result that came under it is read
// when it closes, rather than the focus going back to where it was before the card.
TEST(KeyboardFocus, aStatusThatCameUnderTheAdvertisementTakesTheFocusWhenItCloses)
{
    auto node = [](host::AccessibleRole role, const std::string& name, double y, int parent = -1) {
        host::AccessibleNode n;
        n.role = role;
        n.name = name;
        n.rect = { 0, y, 100, 40 };
        n.parent = parent;
        return n;
    };
    auto screen = [&](const std::string& status) {
        host::AccessibleTree tree;
        tree.screen = 2;
        tree.nodes = { node(host::AccessibleRole::Status, status, 0) };
        if (status.rfind("You are", 0) == 0)
            tree.nodes.push_back(node(host::AccessibleRole::Button, "Back", 100));
        tree.nodes.push_back(node(host::AccessibleRole::Button, "Rate scanbooth", 200));
        return tree;
    };
    host::AccessibleTree card;
    card.screen = 2;
    card.interstitial = true;
    card.nodes = { node(host::AccessibleRole::Dialog, "Advertisement", 0), node(host::AccessibleRole::Button, "Close advertisement", 0, 0) };
    card.nodes[1].escape = true;

    const struct {
        const char* afterCard;
        const char* focused;
    } cases[] = {
        { "You are the Big Bear.", "You are the Big Bear." }, // came under the card
        { "Scanning. Hold still.", "Rate scanbooth" }, // nothing new: back where it was
    };
    for (const auto& c : cases) {
        host::KeyboardFocus focus;
        focus.follow(screen("Scanning. Hold still."));
        ASSERT_EQ(focus.focused()->name, "Rate scanbooth");
        focus.follow(card);
        EXPECT_EQ(focus.focused()->name, "Close advertisement");
        EXPECT_EQ(focus.escapeTarget(), 1);
        EXPECT_TRUE(focus.follow(screen(c.afterCard)));
        ASSERT_NE(focus.focused(), nullptr);
        EXPECT_EQ(focus.focused()->name, c.focused) << c.afterCard;
    }
}

// Whether any pixel of the ring's colour shows around the focused control.
bool ringVisible(QWidget& window, const display::Rect& around)
{
    const QImage image = window.grab().toImage();
    const QRect band = QRectF(around.x, around.y, around.w, around.h).toAlignedRect().adjusted(-8, -8, 8, 8);
    int ring = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(255, 214, 0))
                ++ring;
        }
    }
    return ring > 50;
}

TEST_F(Keyboard, theRingShowsOnlyAfterKeyboardUse)
{
    const auto& nodes = layer().tree().nodes;
    const auto maleNode = std::find_if(nodes.begin(), nodes.end(), [](const host::AccessibleNode& n) { return n.name == "Male"; });
    ASSERT_NE(maleNode, nodes.end());
    const display::Rect male = maleNode->rect;
    tabTo("Female");
    key(Qt::Key_Tab);
    EXPECT_TRUE(ringVisible(*_window, male));
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), _window->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(_window.get(), &down);
    settle();
    EXPECT_FALSE(ringVisible(*_window, male)) << "a pointer press hides it";
    EXPECT_EQ(focusedName(), "Male") << "but keeps the focus where it was";
}

}

namespace {

// A seeded run of keys, screen reader presses, pointer presses and waits; after every event the
// tree and the focus must still make sense.
TEST_F(Keyboard, aLongRandomRunKeepsTheTreeAndTheFocusSound)
{
    start([](host::HostOptions& o) {
        o.simulatedAds = true;
        o.adFetchDelayMs = 50;
    });
    std::mt19937 random(1234);
    const int keys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space };
    for (int event = 0; event < 600; ++event) {
        const int kind = int(random() % 10);
        if (kind < 6) {
            key(keys[random() % 4]);
        } else if (kind < 8) {
            const auto& nodes = layer().tree().nodes;
            if (!nodes.empty()) {
                const int index = int(random() % nodes.size());
                if (QAccessibleInterface* iface = layer().interfaceOf(index); iface && iface->actionInterface())
                    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            settle();
        } else if (kind < 9) {
            const QPointF at(random() % _window->width(), random() % _window->height());
            QMouseEvent down(QEvent::MouseButtonPress, at, _window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(_window.get(), &down);
            settle();
        } else {
            settle(int(random() % 3000));
        }
        const auto& nodes = layer().tree().nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            ASSERT_FALSE(nodes[i].name.empty()) << "event " << event;
            ASSERT_LT(nodes[i].parent, int(i)) << "event " << event << ": a dialog comes before what it holds";
            ASSERT_NE(layer().interfaceOf(int(i)), nullptr) << "event " << event;
            ASSERT_TRUE(layer().interfaceOf(int(i))->isValid()) << "event " << event;
        }
        const int focused = layer().focus().focusedIndex();
        ASSERT_LT(focused, int(nodes.size())) << "event " << event;
        if (focused >= 0) {
            ASSERT_TRUE(nodes[focused].focusable()) << "event " << event;
        }
        ASSERT_EQ(root()->childCount(), int(layer().tree().childrenOf(-1).size()));
    }
}

}
