// The share sheet of the desktop and Linux phones: what Save, Copy, Open and Cancel leave behind,
// what the sheet says when they fail, and where it shows.

#include "platform/display/Picture.h"
#include "platform/qt/share/ShareSheet.h"
#include "platform/qt/share/SheetShareService.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using qtplatform::ShareSheet;

struct Lines final : public platform::Trace, public platform::DebugLog {
    void line(std::string_view text) override { trace.emplace_back(text); }
    void write(std::string_view text) override { log.emplace_back(text); }
    bool traced(const std::string& text) const { return std::find(trace.begin(), trace.end(), text) != trace.end(); }
    std::vector<std::string> trace;
    std::vector<std::string> log;
};

// A home of the test's own, so the pictures folder is one the test makes, leaves out or blocks.
class TemporaryHome {
public:
    TemporaryHome()
        : _saved(qgetenv("HOME"))
    {
        qputenv("HOME", _home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_PICTURES_DIR");
    }
    ~TemporaryHome() { qputenv("HOME", _saved); }
    QString path(const QString& name) const { return _home.filePath(name); }

private:
    QTemporaryDir _home;
    QByteArray _saved;
};

QImage picture()
{
    QImage image(48, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 10; y < 70; ++y)
        for (int x = 4; x < 44; ++x)
            image.setPixel(x, y, qRgba(x * 5, y * 3, 200, 255));
    return image;
}

const QDateTime MOMENT(QDate(2026, 12, 24), QTime(1, 30, 5));

class Sheet : public testing::Test {
protected:
    std::unique_ptr<ShareSheet> makeSheet(QWidget* window = nullptr)
    {
        qtplatform::ShareSheetServices services { lines, lines };
        services.now = [] { return MOMENT; };
        services.open = [this](const QUrl& url) {
            opened.push_back(url);
            return viewerOpens;
        };
        return std::make_unique<ShareSheet>(qtplatform::ShareSheetContent { "Share with ...", "Hey! Check this great app out.", "https://example.invalid/app", picture() },
            services, window);
    }

    TemporaryHome home;
    Lines lines;
    std::vector<QUrl> opened;
    bool viewerOpens = true;
};

TEST_F(Sheet, saveWritesThePictureIntoAPicturesFolderItMakesAndSaysWhere)
{
    auto sheet = makeSheet();
    const QString path = sheet->save();
    const QString expected = home.path("Pictures/scanbooth-20261224-013005.png");
    EXPECT_EQ(path.toStdString(), expected.toStdString());
    EXPECT_EQ(QImage(expected).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
    EXPECT_TRUE(sheet->status().contains(expected)) << sheet->status().toStdString();
    EXPECT_FALSE(sheet->failed());
    EXPECT_TRUE(lines.traced("sheet.saved " + expected.toStdString()));
    EXPECT_TRUE(lines.log.empty());
}

TEST_F(Sheet, aSaveInTheSameSecondOrOntoATakenNameGetsTheNextSuffixAndOverwritesNothing)
{
    ASSERT_TRUE(QDir().mkpath(home.path("Pictures")));
    QFile earlier(home.path("Pictures/scanbooth-20261224-013005.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    auto sheet = makeSheet();
    EXPECT_EQ(sheet->save().toStdString(), home.path("Pictures/scanbooth-20261224-013005-2.png").toStdString());
    EXPECT_EQ(sheet->save().toStdString(), home.path("Pictures/scanbooth-20261224-013005-3.png").toStdString());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

TEST_F(Sheet, aPicturesFolderThatCannotBeMadeIsShownInTheSheetAndLogged)
{
    QFile blocker(home.path("Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    auto sheet = makeSheet();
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
    struct Case {
        const char* what;
        const char* home; // below the test's home; "-" for no HOME at all
        const char* pictures; // XDG_PICTURES_DIR; null for none, "@" stands for the test's home
        const char* savedIn; // the folder, "@" for the test's home; null when nothing is saved
        const char* says;
    };
    const Case cases[] = {
        { "a relative XDG_PICTURES_DIR", "", "relative/pics", "@/Pictures", "Saved to @/Pictures/" },
        { "an empty XDG_PICTURES_DIR", "", "", "@/Pictures", "Saved to @/Pictures/" },
        { "an absolute XDG_PICTURES_DIR", "", "@/Bilder", "@/Bilder", "Saved to @/Bilder/" },
        { "a home that does not exist", "/gone", nullptr, nullptr, "Not saved: the home folder '@/gone' does not exist, so there is no pictures folder." },
        { "no home at all", "-", nullptr, nullptr, "Not saved: HOME is not set, so there is no pictures folder." },
    };
    const QString root = home.path("x").chopped(2);
    const auto rooted = [&](const char* text) { return QString(text).replace("@", root); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString working = QDir::currentPath();
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        std::map<std::string, std::string> variables;
        if (std::string(c.home) != "-")
            variables["HOME"] = rooted("@").toStdString() + c.home;
        if (c.pictures)
            variables["XDG_PICTURES_DIR"] = rooted(c.pictures).toStdString();
        qtplatform::ShareSheetServices services { lines, lines };
        services.now = [] { return MOMENT; };
        services.environment = [&variables](const char* name) -> const char* {
            auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        ShareSheet sheet({ "Share with ...", "Hey!", "https://example.invalid/app", picture() }, services, nullptr);
        const QString saved = sheet.save();
        EXPECT_TRUE(sheet.status().startsWith(rooted(c.says))) << sheet.status().toStdString();
        if (c.savedIn) {
            EXPECT_EQ(saved, rooted(c.savedIn) + "/scanbooth-20261224-013005.png");
            EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
            QFile::remove(saved);
        } else {
            EXPECT_TRUE(saved.isEmpty());
            EXPECT_TRUE(sheet.failed());
            EXPECT_TRUE(lines.traced("sheet.failed no-pictures-folder"));
        }
        EXPECT_FALSE(QFileInfo::exists(rooted("@/gone"))) << "a missing home was made";
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "written under the working folder";
        QDir::setCurrent(working);
    }
}

TEST_F(Sheet, copyPutsThePictureAndTheMessageWithTheLinkOnTheClipboard)
{
    auto sheet = makeSheet();
    sheet->copy();
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(held->imageData()).convertToFormat(QImage::Format_ARGB32_Premultiplied), picture());
    EXPECT_EQ(held->text().toStdString(), "Hey! Check this great app out.\nhttps://example.invalid/app");
    EXPECT_TRUE(lines.traced("sheet.copied"));
    EXPECT_FALSE(sheet->failed());
}

TEST_F(Sheet, openSavesThenOpensThePictureAndSaysWhenNoViewerDid)
{
    auto sheet = makeSheet();
    sheet->openInViewer();
    const QString saved = home.path("Pictures/scanbooth-20261224-013005.png");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(saved));
    EXPECT_TRUE(lines.traced("sheet.opened " + saved.toStdString()));

    viewerOpens = false;
    sheet->openInViewer();
    EXPECT_TRUE(sheet->failed());
    EXPECT_TRUE(sheet->status().contains("no viewer")) << sheet->status().toStdString();
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005-2.png"))) << "the picture is still saved";
    EXPECT_TRUE(lines.traced("sheet.failed no-viewer"));
}

TEST_F(Sheet, fillsAPhoneSizedWindowAndIsADialogOverALargerOne)
{
    QWidget phone;
    phone.setGeometry(20, 20, 450, 800);
    EXPECT_EQ(makeSheet(&phone)->geometry(), phone.geometry());
    QWidget desktop;
    desktop.setGeometry(0, 0, 1000, 700);
    auto sheet = makeSheet(&desktop);
    EXPECT_NE(sheet->geometry(), desktop.geometry());
    EXPECT_EQ(sheet->windowTitle(), "Share with ...");
}

TEST_F(Sheet, theButtonsRunTheActionsAndCancelClosesTheSheet)
{
    auto sheet = makeSheet();
    sheet->show();
    sheet->findChild<QPushButton*>("save")->click();
    EXPECT_TRUE(QFile::exists(home.path("Pictures/scanbooth-20261224-013005.png")));
    sheet->findChild<QPushButton*>("copy")->click();
    EXPECT_TRUE(lines.traced("sheet.copied"));
    sheet->findChild<QPushButton*>("cancel")->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(lines.traced("sheet.cancel"));
}

TEST(SheetShareService, aShareOpensTheSheetAndReturnsAtOnceAndANewShareReplacesIt)
{
    TemporaryHome home;
    Lines lines;
    qtplatform::SheetShareService service("en", lines, lines);
    display::Picture screenshot(30, 40, 0xff112233);
    service.share("Hey!", screenshot, "https://example.invalid/app", platform::ShareOptions {});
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
    EXPECT_EQ(QImage(service.sheet()->save()).pixel(0, 0), qRgb(0x11, 0x22, 0x33));
}

}
