/*
 * Drives FileDialogCameraRoll through its Qt dialog and through a desktop portal, and checks what
 * its subscribers hear. Rolls built with false open the widget dialog, which the tests select in,
 * type into, click or emit fileSelected from before they read the callbacks' results. Rolls built
 * with true ask the portal first, so that test puts a private bus in DBUS_SESSION_BUS_ADDRESS and
 * takes the portal's name on it step by step. The start folder is tested under a temporary HOME,
 * and placement partly on plain rectangles. Environment variables and bus connections belong to
 * the whole process, so tests that change them put them back before they end.
 */
#include "platform/qt/picker/FileDialogCameraRoll.h"

#include "EventLoop.h"
#include "PictureFixtures.h"
#include "PrivateBus.h"
#include "Skipping.h"
#include "platform/qt/services/PhoneLayout.h"
#include "platform/qt/services/XdgPortal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace pictures::test {
namespace {

    using qtplatform::FileDialogCameraRoll;

    // GoogleTest builds a new fixture for each test, so the roll starts with no remembered folder,
    // and picked and errors start empty.
    class FileDialogCameraRollTest : public testing::Test {
    protected:
        void SetUp() override
        {
            // The fixture itself is the owner of both subscriptions. A test that wants a further
            // listener has to pass another owner, since a second subscription under this one is
            // dropped.
            roll.subscribeSelected(this, [this](const platform::PickedFile& file) { picked.push_back(file); });
            roll.subscribeError(this, [this] { ++errors; });
        }

        // Declared before roll and so destroyed after it: the files outlive the dialog that may be
        // showing their folder.
        FixtureDir dir;
        FileDialogCameraRoll roll { nullptr, false };
        std::vector<platform::PickedFile> picked;
        int errors = 0;
    };

    TEST_F(FileDialogCameraRollTest, ShowsOneDialogForAnExistingImage)
    {
        roll.browseForImage();
        QFileDialog* dialog = roll.dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), FileDialogCameraRoll::imageNameFilters());
        // A second request while the dialog is up must come back to the same one. The pointers are
        // compared because a second dialog would be just as visible.
        roll.browseForImage();
        EXPECT_EQ(roll.dialog(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(picked.empty());
    }

    TEST_F(FileDialogCameraRollTest, AnAcceptedFileIsPickedToLoadLater)
    {
        const std::string path = dir.write("face.jpg", encode(quadrants(40, 30), "jpeg"));
        roll.browseForImage();
        roll.dialog()->selectFile(QString::fromStdString(path));
        // Through QDialog, where accept() is public; the dialog's own override runs.
        static_cast<QDialog*>(roll.dialog())->accept();
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0].path, path);
        // The pick carries a path and this flag, no pixels: the roll reports which file it was and
        // leaves reading it to whoever subscribed.
        EXPECT_TRUE(picked[0].async);
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(roll.dialog()->isVisible());
    }

    TEST_F(FileDialogCameraRollTest, ACancelIsNotReportedAndThePickerOpensAgain)
    {
        roll.browseForImage();
        // A cancel is neither a pick nor an error, so both callbacks have to stay silent; the roll
        // must also be ready for another request straight away.
        roll.dialog()->reject();
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(roll.dialog()->isVisible());
        roll.browseForImage();
        EXPECT_TRUE(roll.dialog()->isVisible());
    }

    // A closed dialog is gone, with every widget a screen reader would find in it, and the next
    // pick opens a new one where the last one left off.
    TEST_F(FileDialogCameraRollTest, AClosedDialogLeavesNothingBehind)
    {
        const std::string path = dir.write("face.jpg", encode(quadrants(40, 30), "jpeg"));
        // Cancelled first and accepted second, in this order: the accepted round is the last one,
        // so the dialog opened after the loop has a chosen file's folder to start in.
        for (bool accepted : { false, true }) {
            roll.browseForImage();
            ASSERT_NE(roll.dialog(), nullptr);
            if (accepted) {
                roll.dialog()->selectFile(QString::fromStdString(path));
                static_cast<QDialog*>(roll.dialog())->accept();
            } else {
                roll.dialog()->reject();
            }
            // Without a running event loop, processEvents() leaves objects given to deleteLater()
            // alive. What closing queued is run first, then the deferred deletes are sent by hand;
            // without the second call the dialog would still exist below.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(roll.dialog(), nullptr) << (accepted ? "accepted" : "cancelled");
            // A null dialog() alone would not prove the widget gone, since the roll could forget a
            // dialog that lives on, so the application's own list of top-level widgets is searched
            // too.
            for (QWidget* widget : QApplication::topLevelWidgets())
                EXPECT_EQ(qobject_cast<QFileDialog*>(widget), nullptr) << (accepted ? "accepted" : "cancelled");
        }
        roll.browseForImage();
        ASSERT_NE(roll.dialog(), nullptr);
        EXPECT_TRUE(roll.dialog()->isVisible());
        // QFileInfo compares locations and not spellings, so a trailing slash on the fixture's
        // path makes no difference.
        EXPECT_EQ(QFileInfo(roll.dialog()->directory().absolutePath()), QFileInfo(QString::fromStdString(dir.path(""))))
            << "it opens where the last pick was";
        // One pick over both rounds: the cancelled one added nothing, and the accepted one was
        // reported once.
        EXPECT_EQ(picked.size(), 1u);
    }

    TEST_F(FileDialogCameraRollTest, AChosenPathThatIsNoFileIsAnError)
    {
        roll.browseForImage();
        // The signal is emitted directly because a dialog in ExistingFile mode would not accept
        // such paths itself. The roll's own check of the path is what is under test.
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.path("gone.jpg")));
        // This path does exist, so a check for mere existence would let it through; the roll has
        // to tell a file from a folder.
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.makeFolder("album")));
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(errors, 2);
    }

    TEST_F(FileDialogCameraRollTest, ASecondSubscriptionBySameOwnerChangesNothing)
    {
        // The same owner subscribing twice keeps its first callbacks, while another owner is added
        // beside it. The good file gives picked 1 and other 1; the missing one gives errors 1 and
        // leaves other at 1, as that owner subscribed to picks only. The count in second stays 0
        // throughout.
        int second = 0;
        roll.subscribeSelected(this, [&second](const platform::PickedFile&) { ++second; });
        roll.subscribeError(this, [&second] { ++second; });
        int other = 0;
        roll.subscribeSelected(&other, [&other](const platform::PickedFile&) { ++other; });
        roll.browseForImage();
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.write("face.png", encode(quadrants(8, 8), "png"))));
        emit roll.dialog()->fileSelected(QString::fromStdString(dir.path("gone.png")));
        EXPECT_EQ(picked.size(), 1u);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(other, 1);
    }

    TEST(FileDialogCameraRoll, FiltersForTheReadableFormatsInEitherCase)
    {
        const QStringList filters = FileDialogCameraRoll::imageNameFilters();
        ASSERT_EQ(filters.size(), 2);
        EXPECT_EQ(filters[1], "All files (*)");
        // Takes the patterns out of the label: "Images (*.jpg *.JPG)" becomes "*.jpg *.JPG)" after
        // the bracket, loses its last character and is split at the spaces. Whole patterns are
        // then compared, so "*.jpg" cannot be satisfied by a longer one that contains it.
        const QStringList patterns = filters[0].section('(', 1).chopped(1).split(' ');
        for (const char* pattern : { "*.jpg", "*.JPG", "*.jpeg", "*.JPEG", "*.png", "*.PNG" })
            EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    }

    // A person types the path into the name field, with the completion list showing or not, and
    // accepts the dialog one way or another; afterwards no popup of it may stay behind, since a
    // popup takes the next click anywhere for itself.
    TEST_F(FileDialogCameraRollTest, HoweverTheDialogIsAcceptedNoPopupStaysBehind)
    {
        // Two names with the same beginning, so that a partly typed name matches more than one
        // file and the completion list has something to offer.
        const std::string path = dir.write("face2.jpg", encode(quadrants(8, 8), "jpeg"));
        dir.write("face.jpg", encode(quadrants(8, 8), "jpeg"));
        // Makes a step that presses one key where a person's key press would land: in the open
        // popup if there is one, otherwise in the widget with the focus. The target is looked up
        // when the step runs, not when the table is built. The dialog parameter goes unused and is
        // there to fit Case::accept.
        auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            return [key, modifiers](QFileDialog*) {
                QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
                QTest::keyClick(target, key, modifiers);
            };
        };
        // click() acts on the button itself, with no mouse event that an open completion list
        // could take first.
        auto openButton = [](QFileDialog* dialog) { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click(); };
        // On the file in the dialog's list of its folder.
        auto doubleClick = [path](QFileDialog* dialog) {
            dialog->setDirectory(QFileInfo(QString::fromStdString(path)).absolutePath());
            auto* list = dialog->findChild<QListView*>("listView");
            QModelIndex index;
            // The dialog's file model reads a folder in the background, so the row may not be
            // there yet. Each try goes through the rows afresh, as they can be added or reordered
            // between tries.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                    QModelIndex candidate = list->model()->index(row, 0, list->rootIndex());
                    if (candidate.data().toString() == "face2.jpg")
                        index = candidate;
                }
                return index.isValid();
            }, 5000));
            // What a double click on the item does; the view's own press bookkeeping is out of reach.
            emit list->activated(index);
        };
        // One way of accepting: withList says whether the completion list has to be showing before
        // the rest of the name is typed, and accept is the final step, run on the open dialog.
        struct Case {
            const char* what;
            bool withList;
            std::function<void(QFileDialog*)> accept;
        };
        // Return and keypad Enter are different keys to Qt, so each has its own row. The last row
        // closes the list before it activates the file, which makes it the one case where the
        // popup is gone before the dialog is accepted.
        const Case cases[] = {
            { "Return with the list", true, key(Qt::Key_Return) },
            { "keypad Enter with the list", true, key(Qt::Key_Enter, Qt::KeypadModifier) },
            { "Return without the list", false, key(Qt::Key_Return) },
            { "the Open button with the list", true, openButton },
            { "a double click after the list", true, [&](QFileDialog* dialog) {
                 key(Qt::Key_Escape)(dialog); // closes the list, as the first click of a person would
                 doubleClick(dialog);
             } },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Cleared for each case, so the count of one at the end belongs to this case alone.
            picked.clear();
            roll.browseForImage();
            QFileDialog* dialog = roll.dialog();
            // QApplication::focusWidget() gives a widget only while its window is active, and the
            // key step depends on it when no popup is open.
            QApplication::setActiveWindow(dialog);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->clear();
            name->setFocus();
            // The path is typed in two parts. With the list the cut is 7 characters from the end:
            // a path ending in "/face2.jpg" gives "/fa", which matches both files, and then
            // "ce2.jpg". Without it the cut is at 0, so the first part is the whole path and the
            // second is empty.
            const QString typed = QString::fromStdString(path);
            // The list opens on a partial name, once the folder has been read.
            QTest::keyClicks(name, typed.chopped(c.withList ? 7 : 0));
            if (c.withList) {
                ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) << "no completion list";
            }
            // An open popup takes the keyboard, so the rest of the name goes to it; QCompleter
            // passes the keys on to the line edit. Typed straight into the edit, they would skip
            // the route a person's keys take.
            QTest::keyClicks(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : name, typed.right(c.withList ? 7 : 0));
            c.accept(dialog);
            // Waits for all three results together, as they need not come at once. Its own answer
            // is not checked: the expectations below tell which of them is missing.
            QTest::qWaitFor([&] { return !dialog->isVisible() && QApplication::activePopupWidget() == nullptr && !picked.empty(); }, 30000);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(picked.size(), 1u);
        }
    }

    // A home of the test's own, so the pictures folder is one the test makes or leaves out.
    class TemporaryHome {
    public:
        // The initialisers read the old values before the body replaces them. XDG_CONFIG_HOME is
        // cleared because Qt looks there for user-dirs.dirs, which could name a pictures folder
        // outside this home.
        TemporaryHome()
            : _saved(qgetenv("HOME"))
            , _savedConfig(qgetenv("XDG_CONFIG_HOME"))
        {
            qputenv("HOME", _home.path().toLocal8Bit());
            qunsetenv("XDG_CONFIG_HOME");
        }
        // Runs before _home is destroyed, so HOME stops naming the temporary folder while that
        // still exists. An empty saved config value is taken as unset and removed instead of being
        // set to nothing.
        ~TemporaryHome()
        {
            qputenv("HOME", _saved);
            if (_savedConfig.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", _savedConfig);
        }
        // Without a name this is the home folder itself, with no slash at its end, so it can be
        // compared with a dialog's absolutePath().
        std::string path(const QString& name = {}) const { return (name.isEmpty() ? _home.path() : _home.filePath(name)).toStdString(); }

    private:
        QTemporaryDir _home;
        QByteArray _saved, _savedConfig;
    };

    // Opens the dialog, notes its folder and cancels. The cancel matters: a dialog left open would
    // be handed back by the next browseForImage(), and its folder would say nothing about where a
    // new one starts. Cancelling also leaves the remembered folder alone, so this can be called
    // between picks.
    std::string shownFolder(FileDialogCameraRoll& roll)
    {
        roll.browseForImage();
        const QString folder = roll.dialog()->directory().absolutePath();
        roll.dialog()->reject();
        return folder.toStdString();
    }

    TEST(FileDialogCameraRollFolders, TheFirstPickOpensInPicturesOrHomeAndLaterOnesWhereTheLastWasChosen)
    {
        TemporaryHome home;
        {
            FileDialogCameraRoll roll { nullptr, false };
            EXPECT_EQ(shownFolder(roll), home.path()) << "no pictures folder: home";
        }
        ASSERT_TRUE(QDir(QString::fromStdString(home.path())).mkpath("Pictures/holiday"));
        FileDialogCameraRoll roll { nullptr, false };
        EXPECT_EQ(shownFolder(roll), home.path("Pictures"));
        roll.browseForImage();
        emit roll.dialog()->fileSelected(QString::fromStdString(home.path("Pictures/holiday")));
        // Only a chosen file moves the start; a folder is no pick.
        roll.dialog()->reject();
        EXPECT_EQ(shownFolder(roll), home.path("Pictures"));
        const QString chosen = QString::fromStdString(home.path("Pictures/holiday/beach.jpg"));
        // An empty file will do, as the roll looks at what kind of thing the path is and not at
        // its contents. It has to exist, though, or the choice would be an error and the start
        // folder would stay.
        ASSERT_TRUE(QFile(chosen).open(QIODevice::WriteOnly));
        roll.browseForImage();
        emit roll.dialog()->fileSelected(chosen);
        // Emitting the signal by hand runs none of the dialog's own closing, so it is hidden here;
        // otherwise the next request could come back to this same dialog.
        roll.dialog()->hide();
        EXPECT_EQ(shownFolder(roll), home.path("Pictures/holiday"));
        // The next launch starts over.
        FileDialogCameraRoll next { nullptr, false };
        EXPECT_EQ(shownFolder(next), home.path("Pictures"));
    }

    TEST(FileDialogCameraRollPlacement, FillsAPhoneSizedWindowAndSitsOverALargerOne)
    {
        struct Case {
            QSize window;
            bool fills;
        };
        // The shorter side decides, not the width: 720x360 fills like 360x720, while 1000x700,
        // with 700 as its shorter side, gets a dialog of its own.
        const Case cases[] = { { { 450, 800 }, true }, { { 360, 720 }, true }, { { 720, 360 }, true }, { { 1000, 700 }, false } };
        for (const Case& c : cases) {
            QWidget window;
            // Placed away from the origin, so that equal geometry means the dialog took the
            // window's position as well as its size.
            window.setGeometry(QRect(QPoint(40, 30), c.window));
            window.show();
            FileDialogCameraRoll roll { &window, false };
            roll.browseForImage();
            const QRect placed = roll.dialog()->geometry();
            if (c.fills) {
                EXPECT_EQ(placed, window.geometry()) << c.window.width() << "x" << c.window.height();
            } else {
                EXPECT_NE(placed, window.geometry());
                EXPECT_TRUE(window.screen()->availableGeometry().contains(placed));
            }
            roll.dialog()->reject();
        }
    }

    TEST(DialogPlacement, isTheWholeWindowOnAPhoneAndACentredDialogOnTheScreenOtherwise)
    {
        const QRect screen(0, 0, 1920, 1080);
        const QSize preferred(720, 520);
        struct Case {
            QRect window;
            QRect placed;
        };
        // Centring halves the difference in size: 1200x601 gives (1200 - 720) / 2 = 240 and (601 -
        // 520) / 2 = 40. The window at 1500,700 would put the dialog at 1590,790, past the
        // screen's edges, so it is moved back to 1920 - 720 = 1200 and 1080 - 520 = 560. The one
        // at -300,-200 would give -260,-110 and is held at 0,0.
        const Case cases[] = {
            { { 100, 50, 450, 800 }, { 100, 50, 450, 800 } }, // the simulated phone
            { { 0, 0, 600, 1000 }, { 0, 0, 600, 1000 } }, // the shorter side at the limit
            { { 0, 0, 1200, 601 }, { 240, 40, 720, 520 } }, // landscape, just above it
            { { 600, 200, 1000, 700 }, { 740, 290, 720, 520 } }, // centred on the window
            { { 1500, 700, 900, 700 }, { 1200, 560, 720, 520 } }, // moved back onto the screen
            { { -300, -200, 800, 700 }, { 0, 0, 720, 520 } },
        };
        for (const Case& c : cases)
            EXPECT_EQ(qtplatform::dialogPlacement(c.window, screen, preferred), c.placed) << c.window.x() << "," << c.window.y();
        // No larger than the screen.
        EXPECT_EQ(qtplatform::dialogPlacement({ 0, 0, 1000, 700 }, { 0, 0, 640, 640 }, preferred).size(), QSize(640, 520));
    }

    // A portal's chooser of the test's own: it writes down what it was asked and answers nothing.
    class RecordingChooser final : public QDBusVirtualObject {
    public:
        QString introspect(const QString&) const override { return {}; }
        // Takes OpenFile alone; returning false leaves other calls to QtDBus. The reply is just
        // the handle of a request, since a portal sends the user's choice later as a signal on
        // that object. None is sent here, so the request stays open while the test looks at the
        // arguments.
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            if (message.member() != "OpenFile")
                return false;
            asked = message.arguments();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/portal/desktop/request/x/y"))));
            return true;
        }
        QVariantList asked;
    };

    // The test's bus starts nothing the machine has installed: a portal's service file in the
    // folders a standard session bus reads (a desktop has one) makes the portal activatable there,
    // and so "running" to portalRuns, but not on the private bus.
    TEST(FileDialogCameraRollPortal, TheTestsOwnBusActivatesNoServiceOfTheMachines)
    {
        QTemporaryDir data;
        ASSERT_TRUE(QDir(data.path()).mkpath("dbus-1/services"));
        QFile service(data.filePath("dbus-1/services/org.freedesktop.portal.Desktop.service"));
        ASSERT_TRUE(service.open(QIODevice::WriteOnly));
        service.write("[D-BUS Service]\nName=org.freedesktop.portal.Desktop\nExec=/bin/false\n");
        service.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both daemons get this same environment, so a difference between their lists comes from
        // their configuration and not from what is on disk.
        environment.insert("XDG_DATA_HOME", data.path());
        environment.insert("XDG_DATA_DIRS", data.path());

        // Connections are kept by name, and connecting under a name in use gives back the old
        // connection. Dropping it before returning makes the second call reach the second bus.
        const auto activatable = [](const QString& address) {
            QDBusConnection connection = QDBusConnection::connectToBus(address, "activatable");
            const QDBusReply<QStringList> names = connection.interface()->activatableServiceNames();
            QDBusConnection::disconnectFromBus("activatable");
            return names.value();
        };
        // The standard session configuration, as the fault looked: the machine's portal is there.
        QProcess standard;
        standard.setProcessEnvironment(environment);
        // With --nofork the daemon stays the process that kill() ends below, and --print-address=1
        // writes its address to standard output, from where it is read.
        standard.start(QStandardPaths::findExecutable("dbus-daemon"), { "--session", "--nofork", "--nopidfile", "--print-address=1" });
        if (!standard.waitForStarted(30000))
            SKIP_WHERE_MISSING() << "dbus-daemon is not installed";
        ASSERT_TRUE(standard.waitForReadyRead(30000));
        EXPECT_TRUE(activatable(QString::fromUtf8(standard.readLine()).trimmed()).contains("org.freedesktop.portal.Desktop"));
        standard.kill();
        standard.waitForFinished();

        testsupport::PrivateBus bus;
        // start() gives back the reason for a failure, so an empty string means the bus is up;
        // comparing the text puts that reason into the test's output.
        ASSERT_EQ(bus.start(environment).toStdString(), "");
        const QStringList names = activatable(bus.address());
        // The whole list is compared: the bus's own name and nothing else, which rules out other
        // services as well as the portal.
        EXPECT_EQ(names, QStringList { "org.freedesktop.DBus" }) << names.join(", ").toStdString();
    }

    // A session bus of the test's own, on which the portal's name can be taken and given back.
    TEST(FileDialogCameraRollPortal, ThePortalsChooserIsAskedWhereItIsOnTheBusAndTheWidgetDialogOtherwise)
    {
        testsupport::PrivateBus bus;
        if (const QString why = bus.start(); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        const QByteArray address = bus.address().toUtf8();
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // Qt's shared session connection takes its address from this variable when it is first
        // made, so it is set before anything here asks for the portal.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        {
            EXPECT_FALSE(qtplatform::portalRuns());
            FileDialogCameraRoll roll { nullptr, true };
            roll.browseForImage();
            ASSERT_NE(roll.dialog(), nullptr) << "no portal: the widget dialog";
            roll.dialog()->reject();
        }
        // A connection under its own name, so the portal is a separate client on the bus from the
        // roll that calls it.
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromLatin1(address), "portal");
        ASSERT_TRUE(connection.registerService("org.freedesktop.portal.Desktop"));
        EXPECT_TRUE(qtplatform::portalRuns());
        {
            // The name without a chooser behind it: the request fails, and the widget dialog opens.
            FileDialogCameraRoll roll { nullptr, true };
            roll.browseForImage();
            // The widget dialog can open only after the failed reply has come back, so the event
            // loop has to turn before it is looked for.
            EXPECT_TRUE(testsupport::spinUntil([&] { return roll.dialog() != nullptr; })) << "a portal that cannot choose leaves the widget dialog";
            if (roll.dialog())
                roll.dialog()->reject();
        }
        RecordingChooser chooser;
        ASSERT_TRUE(connection.registerVirtualObject("/org/freedesktop/portal/desktop", &chooser));
        {
            FileDialogCameraRoll roll { nullptr, true };
            roll.browseForImage();
            EXPECT_TRUE(testsupport::spinUntil([&] { return !chooser.asked.isEmpty(); })) << "the portal's chooser was not asked";
            // Looked at only once the chooser has been asked; earlier, a missing dialog would
            // prove nothing.
            EXPECT_EQ(roll.dialog(), nullptr) << "the widget dialog opened beside the portal's";
            // OpenFile takes the parent window, the title and a map of options, in this order.
            ASSERT_EQ(chooser.asked.size(), 3);
            EXPECT_EQ(chooser.asked[1].toString().toStdString(), "Choose a picture");
            const QVariantMap options = qdbus_cast<QVariantMap>(chooser.asked[2].value<QDBusArgument>());
            // The portal takes the folder as bytes ending in a null, not as a string, so the null
            // is part of what is compared.
            EXPECT_EQ(options.value("current_folder").toByteArray(), QFile::encodeName(FileDialogCameraRoll::picturesFolder()) + '\0');
            EXPECT_FALSE(options.value("multiple").toBool());
        }
        // The object is taken off the bus while chooser, a local, is still alive, then the name is
        // given up and the connections are dropped.
        connection.unregisterObject("/org/freedesktop/portal/desktop");
        connection.unregisterService("org.freedesktop.portal.Desktop");
        QDBusConnection::disconnectFromBus("portal");
        // This is the name Qt keeps its shared session connection under. It was opened to the
        // private bus, so it is dropped before the old address returns.
        QDBusConnection::disconnectFromBus("qt_default_session_bus");
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        if (saved.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    TEST(FileDialogCameraRollFilters, areNamedWithoutTheirPatterns)
    {
        // These filters carry name and patterns apart, unlike imageNameFilters(), which joins them
        // as in "All files (*)". A pattern left in the name would be shown to the user as part of
        // it.
        const QList<qtplatform::ChooserFilter> filters = FileDialogCameraRoll::imageFilters();
        ASSERT_EQ(filters.size(), 2);
        EXPECT_EQ(filters[0].name.toStdString(), "Images");
        EXPECT_EQ(filters[1].name.toStdString(), "All files");
        EXPECT_TRUE(filters[0].patterns.contains("*.jpg") && filters[0].patterns.contains("*.JPG"));
        EXPECT_EQ(filters[1].patterns, QStringList { "*" });
    }

}
}
