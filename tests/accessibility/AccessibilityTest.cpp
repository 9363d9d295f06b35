#include "access/StageAccessible.h"
#include "app/Main.h"
#include "host/Host.h"
#include "host/window/StageWindow.h"
#include "platform/display/Stage.h"
#include "scene/Artwork.h"
#include "platform/display/Clip.h"
#include "scene/Catalogue.h"

#include <QAccessible>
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
        _window = std::make_unique<host::StageWindow>(*_host);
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
            const char* role = child->role() == QAccessible::Button ? "Button" : child->role() == QAccessible::Dialog ? "Dialog"
                : child->role() == QAccessible::StaticText                                                              ? "Text"
                                                                                                                        : "Other";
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
    std::unique_ptr<host::StageWindow> _window;
};

TEST_F(Accessibility, theWindowIsNamedAfterTheAppAndHoldsTheGenderScreensControls)
{
    EXPECT_EQ(root()->role(), QAccessible::Window);
    EXPECT_EQ(root()->text(QAccessible::Name), "scanbooth");
    EXPECT_EQ(outline(), (std::vector<std::string> { "Button:scanbooth: which creature are you?", "Button:Female", "Button:Male", "Button:Rate scanbooth" }));
    QAccessibleInterface* male = find("Male");
    EXPECT_EQ(male->text(QAccessible::Description), "Choose male and go on to the photo");
    EXPECT_EQ(male->parent(), root());
    EXPECT_EQ(root()->indexOfChild(male), 2);
    EXPECT_TRUE(male->state().focusable);
    EXPECT_EQ(male->actionInterface()->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
}

TEST_F(Accessibility, aNodesRectangleIsItsElementOnTheScreen)
{
    _window->move(30, 40);
    settle();
    for (const char* path : { "maleBtn", "femaleBtn", "feedback.feedbackButton" }) {
        display::Element* element = _host->elementAtPath(path);
        const display::Rect r = element->transformTo(nullptr).mapRect(element->contentBounds());
        const QRect expected(_window->mapToGlobal(QPointF(r.x, r.y)).toPoint(), QSize(int(std::lround(r.w)), int(std::lround(r.h))));
        const host::AccessibleNode* node = nullptr;
        for (const auto& n : layer().tree().nodes) {
            if (n.element == element)
                node = &n;
        }
        ASSERT_NE(node, nullptr) << path;
        EXPECT_EQ(find(node->name)->rect(), expected) << path;
        EXPECT_EQ(root()->childAt(expected.center().x(), expected.center().y()), find(node->name)) << path;
    }
}

// Each state of the photo screen shows the controls its table names, and nothing hidden; the scan
// card is read as text once it no longer takes presses.
TEST_F(Accessibility, theTreeFollowsEveryStateOfThePhotoScreen)
{
    expectControlsNamedByTheArtwork();
    activate("Male");
    EXPECT_EQ(outline(), (std::vector<std::string> { "Button:Use camera", "Button:Pick a photo", "Button:Rate scanbooth" }));
    expectControlsNamedByTheArtwork();
    activate("Use camera");
    EXPECT_EQ(outline(), (std::vector<std::string> { "Button:Switch camera", "Button:Scan", "Button:Rate scanbooth" }));
    expectControlsNamedByTheArtwork();
    activate("Scan");
    EXPECT_EQ(outline(), (std::vector<std::string> { "Text:" + frameName(scene::SCAN_SCANNING), "Button:Rate scanbooth" }));
    settle(SCAN_MS);
    const std::vector<std::string> result = outline();
    ASSERT_EQ(result.size(), 5u);
    EXPECT_EQ(result[0].rfind("Text:You are the ", 0), 0u) << result[0];
    EXPECT_EQ(std::vector<std::string>(result.begin() + 1, result.end()),
        (std::vector<std::string> { "Button:Back", "Button:Scan again", "Button:Share", "Button:Rate scanbooth" }));
    EXPECT_EQ(find(result[0].substr(5))->actionInterface(), nullptr) << "the result takes no press";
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
    EXPECT_EQ(card->role(), QAccessible::StaticText);
    EXPECT_GT(scan->currentFrame(), scene::MALE_RESULT_BASE);
    EXPECT_EQ(symbol->frameAccessibleNames[scene::MALE_RESULT_BASE + 1], BIG_BEAR);
}

// A screen reader on a German phone speaks the German the screen shows; the window keeps the app's name.
TEST_F(Accessibility, aGermanDeviceHearsGermanNames)
{
    start([](host::HostOptions& options) { options.language = "de"; });
    EXPECT_EQ(root()->text(QAccessible::Name), "scanbooth");
    for (const char* name : { "scanbooth: Welches Wesen bist du?", "Mädchen", "Junge", "scanbooth bewerten" })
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
    EXPECT_EQ(outline(), (std::vector<std::string> { "Button:Switch camera", "Button:Scan", "Button:Rate scanbooth" }));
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

    // The scan card turning from a control into text, and its text changing, are heard too.
    activate("Use camera");
    seen.clear();
    activate("Scan");
    EXPECT_TRUE(has(QAccessible::ObjectDestroyed, "Scan"));
    EXPECT_TRUE(has(QAccessible::ObjectCreated, frameName(scene::SCAN_SCANNING)));
    seen.clear();
    settle(SCAN_MS);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.type == QAccessible::NameChanged && s.name.rfind("You are the ", 0) == 0; }));
    EXPECT_TRUE(has(QAccessible::ObjectCreated, "Share"));

    // Nothing is announced when nothing a reader can find changed.
    seen.clear();
    settle(2000);
    EXPECT_TRUE(seen.empty()) << seen.size() << " events, the first " << seen.front().name;
}

class Keyboard : public Accessibility { };

TEST_F(Keyboard, tabAndShiftTabWalkTheControlsInReadingOrderAndWrap)
{
    EXPECT_EQ(focusedName(), "scanbooth: which creature are you?") << "the first control of the first screen";
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focusedName());
    }
    EXPECT_EQ(order, (std::vector<std::string> { "Female", "Male", "Rate scanbooth", "scanbooth: which creature are you?" }));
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
    EXPECT_EQ(focusedName(), "Switch camera") << "the pressed control went; the screen's next one has it";
    tabTo("Scan");
    key(Qt::Key_Return);
    EXPECT_EQ(traced("sound.play ScanSnd"), 1);
    EXPECT_EQ(focusedName(), "") << "while scanning the screen has no control";
    settle(SCAN_MS);
    EXPECT_EQ(focusedName(), "Back") << "the result's controls take the focus as they appear";
    tabTo("Share");
    key(Qt::Key_Return);
    EXPECT_EQ(traced("share.share"), 1);
    tabTo("Scan again");
    key(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "Yes!") << "the rate prompt opens with its first answer focused";
    key(Qt::Key_Return);
    EXPECT_EQ(traced("browser.open"), 1);
    EXPECT_EQ(find("Enjoying scanbooth?"), nullptr);
    EXPECT_EQ(focusedName(), "Rate scanbooth");
    tabTo("Use camera");
    key(Qt::Key_Return);
    tabTo("Scan");
    key(Qt::Key_Return);
    settle(SCAN_MS);
    tabTo("Back");
    key(Qt::Key_Return);
    EXPECT_EQ(_host->main().currentFrame(), scene::GENDER_SCREEN);
    // The app registers no handler on the banner when it comes back, so it is no control then.
    EXPECT_EQ(focusedName(), "Female");
    EXPECT_EQ(find("scanbooth: which creature are you?"), nullptr);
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
    const std::string result = frameName(_host->elementAtPath("scanBtn") ? dynamic_cast<const display::Clip*>(_host->elementAtPath("scanBtn"))->currentFrame() : 1);
    const std::string creature = result.substr(std::string("You are the ").size(), result.find('.') - std::string("You are the ").size());
    EXPECT_NE(find("Picture of your result: " + creature), nullptr) << "the picture is named after the result";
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
    const display::Rect male = layer().tree().nodes[2].rect;
    ASSERT_EQ(layer().tree().nodes[2].name, "Male");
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
            ASSERT_EQ(nodes[focused].role, host::AccessibleRole::Button) << "event " << event;
        }
        ASSERT_EQ(root()->childCount(), int(layer().tree().childrenOf(-1).size()));
    }
}

}
