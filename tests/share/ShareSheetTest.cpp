// The share sheet of the desktop and Linux phones: what Save, Copy, Open and Close leave behind,
// what the sheet says when they fail, how it lies over a phone's display and where the dialog shows.

#include "platform/display/drawing/Picture.h"
#include "platform/qt/share/ShareSheet.h"
#include "platform/qt/share/SheetShareService.h"
#include "platform/qt/share/WindowSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using qtplatform::ShareSheet;
using qtplatform::ShareSheetActions;
using qtplatform::WindowSheet;

// Keeps what the sheet traces and logs in two separate lists, so a test can ask for one without
// the other. The services are handed the same object twice, as { lines, lines }, once for each
// interface; it has to outlive the sheets that write to it.
struct Lines final : public platform::Trace, public platform::DebugLog {
    void line(std::string_view text) override { trace.emplace_back(text); }
    void write(std::string_view text) override { log.emplace_back(text); }
    // Matches a whole trace line, not a part of it: "sheet.saved " without the path behind it
    // finds nothing. Where the line stands and how often it came make no difference.
    bool traced(const std::string& text) const { return std::find(trace.begin(), trace.end(), text) != trace.end(); }
    std::vector<std::string> trace;
    std::vector<std::string> log;
};

// A home of the test's own, so the pictures folder is one the test makes, leaves out or blocks.
class TemporaryHome {
public:
    // The folder is made first, as _home is declared before _saved, and HOME is read before it is
    // overwritten. The two XDG variables are cleared because either could lead the search for the
    // pictures folder out of this home and into the real user's.
    TemporaryHome()
        : _saved(qgetenv("HOME"))
    {
        qputenv("HOME", _home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_PICTURES_DIR");
    }
    // The body runs before the members go, so HOME no longer names the folder when QTemporaryDir
    // removes it.
    ~TemporaryHome() { qputenv("HOME", _saved); }
    // Only builds the path; nothing is created, so a test can name files that should not exist.
    QString path(const QString& name) const { return _home.filePath(name); }

private:
    QTemporaryDir _home;
    QByteArray _saved;
};

// An opaque block of 40 by 60 pixels, x 4 to 43 and y 10 to 69, on a transparent ground. Red
// follows x and green follows y, from (20, 30, 200) at the top left to (215, 207, 200) at the
// bottom right, so a shifted, mirrored or cropped copy compares unequal. Alpha is either 0 or 255,
// so nothing is rounded on the way through an unpremultiplied format and back, and tests may
// compare exactly.
QImage picture()
{
    QImage image(48, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 10; y < 70; ++y)
        for (int x = 4; x < 44; ++x)
            image.setPixel(x, y, qRgba(x * 5, y * 3, 200, 255));
    return image;
}

// The time the tests' clock stands at. It gives the file name its digits: 24 December 2026,
// 01:30:05 becomes 20261224-013005, with the leading zeros kept. As it never moves on, two saves
// in one test fall into the same second.
const QDateTime MOMENT(QDate(2026, 12, 24), QTime(1, 30, 5));

// Built before main makes the QApplication, which a QImage allows and a QPixmap would not. Tests
// repeat these texts and the 48 by 80 shape literally, so a change here has to be made there too.
const qtplatform::ShareSheetContent CONTENT { "Share with ...", "Hey! Check this great app out.", "https://example.invalid/app", picture(),
    "Picture of your result: Mighty Dragon" };

// GoogleTest makes a new fixture for each test, so each starts with an empty home, empty records
// and a viewer that works.
class Sheet : public testing::Test {
protected:
    // Services with a stopped clock and a viewer that only takes notes. The e-mail and open-with
    // sends stay unset, which is how a sheet is told that there are none; Sends::into adds them.
    // The open callback holds this fixture's pointer, so a sheet must not outlive its test.
    qtplatform::ShareSheetServices services()
    {
        qtplatform::ShareSheetServices made { lines, lines };
        made.now = [] { return MOMENT; };
        // The address is noted before the answer is chosen, so `opened` counts attempts, failed
        // ones too. The reason is filled in only on failure.
        made.open = [this](const QUrl& url, QString& why) {
            opened.push_back(url);
            if (!viewerOpens)
                why = "no program opens this kind of file";
            return viewerOpens;
        };
        return made;
    }
    std::unique_ptr<ShareSheetActions> makeActions() { return std::make_unique<ShareSheetActions>(CONTENT, services()); }
    std::unique_ptr<ShareSheet> makeDialog(QWidget* window = nullptr) { return std::make_unique<ShareSheet>(CONTENT, services(), window); }

    // Declared first and so destroyed last: HOME points at the temporary folder for as long as the
    // other members live.
    TemporaryHome home;
    Lines lines;
    std::vector<QUrl> opened;
    // Read at each call of the open callback, not when the services are made, so a test can turn
    // it off halfway through with the same sheet.
    bool viewerOpens = true;
};

// The new home has no Pictures folder, so the save has to make it. The file is converted before it
// is compared because QImage's equality also looks at the format, and a PNG need not load as the
// premultiplied one.
TEST_F(Sheet, saveWritesThePictureIntoAPicturesFolderItMakesAndSaysWhere)
{
    auto sheet = makeActions();
    const QString path = sheet->save();
    const QString expected = home.path("Pictures/scanbooth-20261224-013005.png");
    EXPECT_EQ(path.toStdString(), expected.toStdString());
    EXPECT_EQ(QImage(expected).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
    EXPECT_TRUE(sheet->status().contains(expected)) << sheet->status().toStdString();
    EXPECT_FALSE(sheet->failed());
    EXPECT_TRUE(lines.traced("sheet.saved " + expected.toStdString()));
    EXPECT_TRUE(lines.log.empty());
}

// The name without a suffix is taken by the file written here, so the first save gets -2. The
// second save, by the same sheet at the same stopped time, finds both taken and gets -3. Calling
// save() directly writes a new file each time, unlike the hand-overs, which use the saved one
// again.
TEST_F(Sheet, aSaveInTheSameSecondOrOntoATakenNameGetsTheNextSuffixAndOverwritesNothing)
{
    ASSERT_TRUE(QDir().mkpath(home.path("Pictures")));
    QFile earlier(home.path("Pictures/scanbooth-20261224-013005.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    auto sheet = makeActions();
    EXPECT_EQ(sheet->save().toStdString(), home.path("Pictures/scanbooth-20261224-013005-2.png").toStdString());
    EXPECT_EQ(sheet->save().toStdString(), home.path("Pictures/scanbooth-20261224-013005-3.png").toStdString());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The old bytes are read back, since the file's mere existence would not show that it was left
    // alone.
    EXPECT_EQ(earlier.readAll(), "earlier");
}

TEST_F(Sheet, aPicturesFolderThatCannotBeMadeIsShownInTheSheetAndLogged)
{
    // A plain file under the folder's name stops the folder from being made for every user, root
    // included, which taking away write permission would not.
    QFile blocker(home.path("Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    auto sheet = makeActions();
    EXPECT_TRUE(sheet->save().isEmpty());
    EXPECT_TRUE(sheet->failed());
    EXPECT_TRUE(sheet->status().startsWith("Not saved")) << sheet->status().toStdString();
    EXPECT_TRUE(lines.traced("sheet.failed no-pictures-folder"));
    ASSERT_EQ(lines.log.size(), 1u);
    // Open saves first, so it fails the same way and opens nothing.
    sheet->openInViewer();
    EXPECT_TRUE(opened.empty());
}

// The folder the sheet saves into, by the freedesktop rules; the message names it, or says why
// nothing was saved.
TEST_F(Sheet, saveFollowsTheUserFolderRulesAndNeverMakesAMissingHome)
{
    // One environment and what a save in it should lead to. A null and an empty `pictures` differ:
    // null leaves the variable out, "" sets it to nothing.
    struct Case {
        const char* what;
        const char* home; // below the test's home; "-" for no HOME at all
        const char* pictures; // XDG_PICTURES_DIR; null for none, "@" stands for the test's home
        const char* savedIn; // the folder, "@" for the test's home; null when nothing is saved
        // Only the start of the status is compared, so the cases that save can stop at the folder
        // and leave out the file name.
        const char* says;
    };
    // The first two cases expect the same folder, Pictures below the home, because a relative or
    // empty setting counts as none. The third shows that an absolute one is followed, even to a
    // folder not yet there.
    const Case cases[] = {
        { "a relative XDG_PICTURES_DIR", "", "relative/pics", "@/Pictures", "Saved to @/Pictures/" },
        { "an empty XDG_PICTURES_DIR", "", "", "@/Pictures", "Saved to @/Pictures/" },
        { "an absolute XDG_PICTURES_DIR", "", "@/Bilder", "@/Bilder", "Saved to @/Bilder/" },
        { "a home that does not exist", "/gone", nullptr, nullptr, "Not saved: the home folder '@/gone' does not exist, so there is no pictures folder." },
        { "no home at all", "-", nullptr, nullptr, "Not saved: HOME is not set, so there is no pictures folder." },
    };
    // path("x") ends in "/x"; dropping those two characters leaves the home without a slash at its
    // end, so "@/Pictures" becomes a path with a single slash between.
    const QString root = home.path("x").chopped(2);
    const auto rooted = [&](const char* text) { return QString(text).replace("@", root); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs from an empty folder. Were "relative/pics" taken as a path, it would be
        // made below the working folder, and the check for emptiness at the end of the case would
        // find it there.
        const QString working = QDir::currentPath();
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        // Stands in for the environment in this case. The callback below reads it by reference and
        // hands out pointers into its strings, so it must stay unchanged for as long as the sheet
        // may ask.
        std::map<std::string, std::string> variables;
        if (std::string(c.home) != "-")
            variables["HOME"] = rooted("@").toStdString() + c.home;
        if (c.pictures)
            variables["XDG_PICTURES_DIR"] = rooted(c.pictures).toStdString();
        qtplatform::ShareSheetServices services { lines, lines };
        services.now = [] { return MOMENT; };
        // A name not in the map comes back as null, the way getenv answers, so no variable of the
        // real process reaches the sheet, not even the HOME this fixture set.
        services.environment = [&variables](const char* name) -> const char* {
            auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        ShareSheetActions sheet({ "Share with ...", "Hey!", "https://example.invalid/app", picture(), "Picture of your result" }, services);
        const QString saved = sheet.save();
        EXPECT_TRUE(sheet.status().startsWith(rooted(c.says))) << sheet.status().toStdString();
        if (c.savedIn) {
            EXPECT_EQ(saved, rooted(c.savedIn) + "/scanbooth-20261224-013005.png");
            EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
            // Frees the name for the next case. The first two save into the same folder at the
            // same second; with this file left behind, the second would get the suffix -2 and
            // fail.
            QFile::remove(saved);
        } else {
            EXPECT_TRUE(saved.isEmpty());
            EXPECT_TRUE(sheet.failed());
            EXPECT_TRUE(lines.traced("sheet.failed no-pictures-folder"));
        }
        // Checked after every case, though only one of them names the missing home in HOME.
        EXPECT_FALSE(QFileInfo::exists(rooted("@/gone"))) << "a missing home was made";
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "written under the working folder";
        // Put back before `elsewhere` is destroyed at the end of the case, so the process does not
        // stay in a folder that has been removed.
        QDir::setCurrent(working);
    }
}

// The clipboard gets one piece of data holding both forms, so a program that takes pictures and
// one that takes text can each paste. In the text a line break parts the message from the link.
TEST_F(Sheet, copyPutsThePictureAndTheMessageWithTheLinkOnTheClipboard)
{
    auto sheet = makeActions();
    sheet->copy();
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(held->imageData()).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
    EXPECT_EQ(held->text().toStdString(), "Hey! Check this great app out.\nhttps://example.invalid/app");
    EXPECT_TRUE(lines.traced("sheet.copied"));
    EXPECT_FALSE(sheet->failed());
}

// The second Open on the same sheet uses the file of the first, so no -2 appears. A viewer that
// fails is reported in the status, but the saved picture stays, as it is the part that did work.
TEST_F(Sheet, openSavesThenOpensThePictureAndSaysWhenNoViewerDid)
{
    auto sheet = makeActions();
    sheet->openInViewer();
    const QString saved = home.path("Pictures/scanbooth-20261224-013005.png");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(saved));
    EXPECT_TRUE(lines.traced("sheet.opened " + saved.toStdString()));

    viewerOpens = false;
    sheet->openInViewer();
    EXPECT_TRUE(sheet->failed());
    EXPECT_TRUE(sheet->status().contains("no viewer opened it")) << sheet->status().toStdString();
    EXPECT_TRUE(QFile::exists(saved)) << "the picture is still saved";
    EXPECT_FALSE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005-2.png"))) << "a second Open wrote another copy";
    EXPECT_TRUE(lines.traced("sheet.failed no-viewer"));
}

// The portal's two sends, faked: what each is handed, and the answers they give back.
struct Sends {
    // One hand-over as the fake received it. `body` stays empty for open-with, which is given a
    // path and no message.
    struct Sent {
        std::string how;
        QString path;
        QString body;
    };
    std::vector<Sent> sent;
    qtplatform::SendOutcome outcome = qtplatform::SendOutcome::Handed;
    std::vector<qtplatform::SendDone> later; // answers held back, when `hold`
    bool hold = false;

    // Fills in both sends of the given services. The callbacks hold this object's pointer, so it
    // must neither move nor go before the sheets that use them.
    void into(qtplatform::ShareSheetServices& services)
    {
        services.email = [this](const QString& path, const QString& body, qtplatform::SendDone done) {
            sent.push_back({ "email", path, body });
            answer(std::move(done));
        };
        services.openWith = [this](const QString& path, qtplatform::SendDone done) {
            sent.push_back({ "open-with", path, {} });
            answer(std::move(done));
        };
    }
    // Answers at once, inside the call that sent, unless `hold` is set; then the callback is kept
    // and the test calls it with an outcome of its own. The reason text goes only with Failed.
    void answer(qtplatform::SendDone done)
    {
        if (hold)
            later.push_back(std::move(done));
        else
            done(outcome, outcome == qtplatform::SendOutcome::Failed ? "no program" : "");
    }
};

// One explicit save, then three hand-overs by the same sheet. All of them must pass on the path
// that save returned, and the folder must hold a single file at the end.
TEST_F(Sheet, openSendAndOpenWithHandOverTheOneFileTheShareSaved)
{
    Sends sends;
    qtplatform::ShareSheetServices withSends = services();
    sends.into(withSends);
    ShareSheetActions sheet(CONTENT, withSends);
    ASSERT_TRUE(sheet.canEmail() && sheet.canOpenWith());
    const QString saved = sheet.save();
    sheet.openInViewer();
    sheet.sendByEmail();
    EXPECT_EQ(sheet.status().toStdString(), "Handed the picture to your e-mail program.");
    sheet.openWithChosen();
    EXPECT_EQ(sheet.status().toStdString(), "Handed the picture to the program you chose.");
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].how, "email");
    EXPECT_EQ(sends.sent[0].path, saved);
    EXPECT_EQ(sends.sent[0].body.toStdString(), "Hey! Check this great app out.\nhttps://example.invalid/app") << "the message, then the link";
    EXPECT_EQ(sends.sent[1].path, saved);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(saved));
    EXPECT_EQ(QDir(home.path("Pictures")).entryList(QDir::Files).size(), 1) << "another copy was written";
    EXPECT_TRUE(lines.traced("sheet.emailed " + saved.toStdString()));
    EXPECT_TRUE(lines.traced("sheet.opened-with " + saved.toStdString()));

    // Gone from the folder meanwhile: the next hand-over saves it again.
    ASSERT_TRUE(QFile::remove(saved));
    // The sheet cannot rely on the path it remembers; it has to look whether the file is still
    // there, or it would hand over a path to nothing.
    sheet.openWithChosen();
    EXPECT_TRUE(QFile::exists(sends.sent.back().path));
}

TEST_F(Sheet, aSendNoProgramTookIsSaidACancelIsNotAndALateAnswerFindsNoSheet)
{
    Sends sends;
    qtplatform::ShareSheetServices withSends = services();
    sends.into(withSends);
    auto sheet = std::make_unique<ShareSheetActions>(CONTENT, withSends);
    sends.outcome = qtplatform::SendOutcome::Failed;
    sheet->sendByEmail();
    EXPECT_TRUE(sheet->failed());
    EXPECT_TRUE(sheet->status().contains("no e-mail program took it")) << sheet->status().toStdString();
    EXPECT_TRUE(sheet->status().contains(home.path("Pictures"))) << "the sheet says where the picture is";
    EXPECT_TRUE(lines.traced("sheet.failed not-sent"));

    // The status still holds the failed e-mail's text at this point. Comparing with it shows that
    // a cancel neither reports anything new nor wipes what was said before.
    sends.outcome = qtplatform::SendOutcome::Cancelled;
    const QString before = sheet->status();
    sheet->openWithChosen();
    EXPECT_EQ(sheet->status(), before) << "a cancel in the other program changes nothing";

    // From here on answers are kept back. The sheet is destroyed while its e-mail is still waiting
    // for one, as when a user closes it with the other program open.
    sends.hold = true;
    sends.outcome = qtplatform::SendOutcome::Handed;
    sheet->sendByEmail();
    sheet.reset();
    ASSERT_EQ(sends.later.size(), 1u);
    // The callback runs with its sheet already gone, so it must notice that and touch nothing of
    // it. A trace line for the e-mail would show that it carried on.
    sends.later[0](qtplatform::SendOutcome::Handed, {}); // after the sheet closed: nothing to tell
    EXPECT_FALSE(lines.traced("sheet.emailed " + home.path("Pictures/scanbooth-20261224-013005.png").toStdString()));
}

// Buttons are looked up by object name, so these names are part of what the dialog promises. The
// same content is shown without and with the sends, which leaves the services as the only
// difference.
TEST_F(Sheet, withoutThePortalsSendsTheirButtonsAreNotShown)
{
    auto plain = makeDialog();
    EXPECT_EQ(plain->findChild<QPushButton*>("email"), nullptr);
    EXPECT_EQ(plain->findChild<QPushButton*>("openWith"), nullptr);
    Sends sends;
    qtplatform::ShareSheetServices withSends = services();
    sends.into(withSends);
    ShareSheet offered(CONTENT, withSends, nullptr);
    ASSERT_NE(offered.findChild<QPushButton*>("email"), nullptr);
    ASSERT_NE(offered.findChild<QPushButton*>("openWith"), nullptr);
    offered.findChild<QPushButton*>("openWith")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].how, "open-with");
}

// The window is never shown; its geometry alone is enough for the dialog to place itself. The
// dialog must not take over the whole of its parent's area.
TEST_F(Sheet, theDialogSitsOverALargerWindowAndShowsItsTitleOnce)
{
    QWidget desktop;
    desktop.setGeometry(0, 0, 1000, 700);
    auto sheet = makeDialog(&desktop);
    EXPECT_NE(sheet->geometry(), desktop.geometry());
    EXPECT_EQ(sheet->windowTitle(), "Share with ...");
    int titles = 0;
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        titles += label->text() == "Share with ..." ? 1 : 0;
    EXPECT_EQ(titles, 0) << "the title is the dialog's own, not a label under it again";
}

TEST_F(Sheet, theDialogsPartsSayWhatTheyAreAndReturnPressesTheFocusedButton)
{
    auto sheet = makeDialog();
    // A child of a hidden window counts as not visible, so without this the check for empty labels
    // below would pass whatever they held.
    sheet->show();
    for (const QPushButton* button : sheet->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->accessibleDescription().isEmpty()) << button->text().toStdString() << " says nothing of what it does";
        // A QPushButton answers Return only when it is an auto-default or default button;
        // otherwise only Space presses it.
        EXPECT_TRUE(button->autoDefault()) << button->text().toStdString() << " takes no Return";
    }
    bool pictureNamed = false;
    for (const QLabel* label : sheet->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->isVisible() && label->text().isEmpty() && label->pixmap().isNull()) << "an empty label shows";
        pictureNamed = pictureNamed || label->accessibleName() == "Picture of your result: Mighty Dragon";
    }
    EXPECT_TRUE(pictureNamed);
    QPushButton* save = sheet->findChild<QPushButton*>("save");
    save->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Delivered straight to the button and handled before the call returns, so the file can be
    // looked for on the next line without running an event loop.
    QCoreApplication::sendEvent(save, &enter);
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005.png")));
    // What Save did is shown and has the focus, so a screen reader speaks it.
    const QLabel* status = sheet->findChild<QLabel*>("status");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().startsWith("Saved to"));
}

TEST_F(Sheet, theButtonsRunTheActionsAndCancelClosesTheSheet)
{
    auto sheet = makeDialog();
    sheet->show();
    sheet->findChild<QPushButton*>("save")->click();
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005.png")));
    sheet->findChild<QPushButton*>("copy")->click();
    EXPECT_TRUE(lines.traced("sheet.copied"));
    // Pressed last because it closes the dialog. The unique_ptr still owns it then, which is why
    // its visibility can be read afterwards.
    sheet->findChild<QPushButton*>("cancel")->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(lines.traced("sheet.cancel"));
}

// Makes its own home and lines, as it runs outside the fixture.
TEST(SheetShareService, aShareOpensTheSheetAndReturnsAtOnceAndANewShareReplacesIt)
{
    TemporaryHome home;
    Lines lines;
    qtplatform::SheetShareService service("en", lines, lines);
    display::Picture screenshot(30, 40, 0xff112233);
    service.share("Hey!", screenshot, "https://example.invalid/app", platform::ShareOptions {});
    // A QPointer becomes null when its object is deleted, so the check after the second share
    // tells a sheet that was destroyed from one that was only hidden.
    QPointer<ShareSheet> first = service.sheet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Share with ...");
    EXPECT_TRUE(lines.traced("share.share en 27 30x40"));
    service.share("Hey!", screenshot, "https://example.invalid/app", platform::ShareOptions {});
    EXPECT_TRUE(first.isNull()) << "the earlier sheet is gone";
    ASSERT_NE(service.sheet(), nullptr);
    EXPECT_TRUE(service.sheet()->isVisible());
    // The sheet holds a picture of its own: the app may release its screenshot.
    screenshot = display::Picture();
    // Saved only after the caller's picture was replaced by an empty one. The colour 0xff112233
    // must still come out as red 0x11, green 0x22 and blue 0x33, which it could not if the sheet
    // looked into the caller's pixels.
    EXPECT_EQ(QImage(service.sheet()->actions().save()).pixel(0, 0), qRgb(0x11, 0x22, 0x33));
}

// The sheet drawn over a phone's display: laid out whole at every size and turn, pressed where
// its buttons are drawn, and listed for screen readers with every part named.
class OverTheDisplay : public Sheet {
protected:
    // Sizes the sheet before handing it out, as its parts are laid out for the display it lies on.
    // The sends are added to this sheet's services alone, so a test can have one sheet with them
    // and one without.
    std::unique_ptr<WindowSheet> makeWindowSheet(QSizeF size, bool withSends = false)
    {
        qtplatform::ShareSheetServices made = services();
        if (withSends)
            sends.into(made);
        auto sheet = std::make_unique<WindowSheet>(CONTENT, made, [this] { ++changes; });
        sheet->resize(size);
        return sheet;
    }
    // Counts the calls of the callback the sheet was given, which tells its owner that something
    // changed.
    int changes = 0;
    Sends sends;
};

TEST_F(OverTheDisplay, everyPartLiesWholeOnTheDisplayApartFromTheOthersAtEverySize)
{
    for (const bool withSends : { false, true })
    for (const QSizeF size : { QSizeF(360, 640), QSizeF(450, 800), QSizeF(640, 360), QSizeF(360, 720), QSizeF(600, 1067) }) {
        auto sheet = makeWindowSheet(size, withSends);
        int buttons = 0;
        for (const WindowSheet::Part& part : sheet->parts())
            buttons += part.role == WindowSheet::PartRole::Button;
        EXPECT_EQ(buttons, withSends ? 6 : 4);
        // The status line is a part of its own and takes room from the others, so the tightest
        // layout is the one after an action. The parts are fetched again below, since those
        // counted above were laid out without it.
        sheet->actions().save(); // with a status line too
        const std::vector<WindowSheet::Part> parts = sheet->parts();
        const QRectF display(QPointF(0, 0), size);
        // Starts at 1 because parts[0] is the sheet itself, which lies behind all the others and
        // would overlap each of them. Comparing only with later parts covers every pair once.
        for (size_t i = 1; i < parts.size(); ++i) {
            const QRectF r = parts[i].rect;
            EXPECT_TRUE(display.contains(r)) << parts[i].name.toStdString() << " leaves the display at " << size.width() << "x" << size.height();
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(r.intersects(parts[j].rect)) << parts[i].name.toStdString() << " covers " << parts[j].name.toStdString();
            if (parts[i].role == WindowSheet::PartRole::Button) {
                EXPECT_GE(r.height(), 48) << "a finger's height";
            }
        }
        // The picture comes right after the sheet in the list. It is 48 by 80, so width over
        // height must stay near 0.6 however little room there is; on the 640 by 360 display it
        // must still be taller than 90.
        const QRectF picture = parts[1].rect;
        EXPECT_NEAR(picture.width() / picture.height(), 48.0 / 80.0, 0.01) << "the picture keeps its shape";
        EXPECT_GT(picture.height(), size.height() / 4) << "the picture takes the room that is left";
    }
}

TEST_F(OverTheDisplay, itsPartsAreNamedAndCloseIsEscapes)
{
    auto sheet = makeWindowSheet(QSizeF(450, 800));
    std::vector<WindowSheet::Part> parts = sheet->parts();
    ASSERT_EQ(parts.size(), 8u) << "the sheet, the picture, two texts and four buttons; no status before an action";
    EXPECT_EQ(parts[0].role, WindowSheet::PartRole::Sheet);
    EXPECT_EQ(parts[0].name.toStdString(), "Share with ...");
    EXPECT_EQ(parts[1].name.toStdString(), "Picture of your result: Mighty Dragon");
    int escapes = 0;
    for (const WindowSheet::Part& part : parts) {
        EXPECT_FALSE(part.name.isEmpty()) << "a part without a name";
        if (part.role == WindowSheet::PartRole::Button) {
            EXPECT_FALSE(part.description.isEmpty()) << part.name.toStdString() << " says nothing of what it does";
        }
        escapes += part.escape ? 1 : 0;
    }
    // Exactly one part may answer Escape, and it is the last one listed, Cancel. With two, a
    // screen reader's dismiss gesture would have no clear target.
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(parts.back().escape);
    EXPECT_EQ(parts.back().name.toStdString(), "Cancel");
}

TEST_F(OverTheDisplay, aPressOnAButtonRunsItsActionAndSaysWhatItDid)
{
    auto sheet = makeWindowSheet(QSizeF(450, 800));
    sheet->press(QPointF(2, 2)); // above the sheet: nothing
    EXPECT_TRUE(sheet->actions().status().isEmpty());
    EXPECT_EQ(changes, 0);
    sheet->press(sheet->buttonRect("Save").center());
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005.png")));
    // One press, one report: the press outside the sheet added nothing, and Save added a single
    // change.
    EXPECT_EQ(changes, 1);
    const std::vector<WindowSheet::Part> parts = sheet->parts();
    // Looked up by role, because the status is only in the list after an action.
    const auto status = std::find_if(parts.begin(), parts.end(), [](const WindowSheet::Part& p) { return p.role == WindowSheet::PartRole::Status; });
    ASSERT_NE(status, parts.end());
    EXPECT_TRUE(status->name.startsWith("Saved to "));

    viewerOpens = false;
    // The button's place is asked for anew after Save, as the status line that has appeared may
    // have moved the buttons.
    sheet->press(sheet->buttonRect("Open").center());
    EXPECT_TRUE(sheet->actions().status().contains("no viewer opened it")) << sheet->actions().status().toStdString();
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005.png"))) << "the picture Save wrote stays";
    EXPECT_FALSE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005-2.png"))) << "Open wrote another copy";

    // The portal's sends, where offered, are buttons of their own.
    auto offered = makeWindowSheet(QSizeF(360, 720), true);
    offered->press(offered->buttonRect("Send by e-mail").center());
    offered->press(offered->buttonRect("Open with…").center());
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(sends.sent[0].how, "email");
    EXPECT_EQ(sends.sent[1].how, "open-with");

    sheet->press(sheet->buttonRect("Cancel").center());
    EXPECT_TRUE(sheet->closed());
    EXPECT_TRUE(lines.traced("sheet.cancel"));
}

TEST_F(OverTheDisplay, itIsDrawnAtTheSurfacesPixels)
{
    // A surface at scale 2 gets the sheet's edges at its own pixels: the drawing there is not the
    // drawing at scale 1 enlarged.
    auto sheet = makeWindowSheet(QSizeF(360, 640));
    // 720 by 1280 pixels at a ratio of 2 give a surface of 360 by 640 units, the size the sheet
    // was laid out for. The sheet is drawn with the same coordinates on both images and only the
    // pixels beneath differ.
    QImage dense(720, 1280, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2);
    dense.fill(Qt::black);
    QPainter onDense(&dense);
    sheet->draw(onDense);
    // The painter is ended before the image is read, so that all it drew is in the pixels.
    onDense.end();
    QImage plain(360, 640, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::black);
    QPainter onPlain(&plain);
    sheet->draw(onPlain);
    onPlain.end();
    // scaled() is fast by default and does not smooth: each pixel becomes a block of 2 by 2. A
    // sheet drawn at scale 1 and then enlarged would therefore match this image and leave no
    // differing pixels to count.
    const QImage enlarged = plain.scaled(720, 1280);
    int differing = 0;
    const QRectF save = sheet->buttonRect("Save");
    // buttonRect answers in the sheet's units and the images are compared in pixels, hence the
    // doubling: a button whose top is at 500 starts in row 1000.
    for (int y = int(save.top()) * 2; y < int(save.bottom()) * 2; ++y)
        for (int x = int(save.left()) * 2; x < int(save.right()) * 2; ++x)
            differing += dense.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 50) << "the button's word is the scale-1 drawing enlarged";
}

}
