// The real stage window on the offscreen platform, with the real host on simulated devices:
// touches, the mouse presses Qt makes of them, and the foreground as the window's visibility
// decides it.

#include "app/Main.h"
#include "drive/StateDump.h"
#include "host/Host.h"
#include "program/StageWindow.h"
#include "platform/display/tree/Element.h"
#include "platform/display/drawing/Geometry.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/video/VideoElement.h"

#include "PixelDifference.h"

#include <QBackingStore>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

class StageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::HostOptions options;
        options.virtualTime = true;
        options.seed = 3;
        options.cameraBackend = host::CameraBackend::Simulated;
        options.cameras = { "back:640x480" };
        options.sizeGiven = true; // the same size on every screen
        _host = std::make_unique<host::Host>(options);
        auto started = _host->start();
        ASSERT_TRUE(started) << started.error();
        _window = std::make_unique<program::StageWindow>(*_host);
        _window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
    }

    QJsonObject state() const
    {
        program::DrivenHost driven(*_host);
        return QJsonDocument::fromJson(QByteArray::fromStdString(host::stateDump(driven))).object();
    }
    int clicks() const { return state()["clicks"].toInt(); }
    double volume() const { return state()["volume"].toDouble(); }

    // The centre of an element, in the window's pixels.
    QPoint centreOf(const char* path) const
    {
        const display::Element* element = _host->elementAtPath(path);
        EXPECT_NE(element, nullptr) << path;
        if (!element)
            return {};
        const display::Rect r = element->shownRect(element->contentBounds());
        return QPointF(r.x + r.w / 2, r.y + r.h / 2).toPoint();
    }

    std::unique_ptr<QPointingDevice> _touchScreen { QTest::createTouchDevice() };
    std::unique_ptr<host::Host> _host;
    std::unique_ptr<program::StageWindow> _window;
};

TEST_F(StageWindowTest, aTouchPressesOnceWithItsFirstFingerOnly)
{
    const QPoint male = centreOf("maleBtn");
    const QPoint female = centreOf("femaleBtn");
    QTest::touchEvent(_window.get(), _touchScreen.get()).press(0, male);
    EXPECT_EQ(state()["screen"].toInt(), 2) << "the touch did not press maleBtn";
    EXPECT_EQ(clicks(), 1);

    // A second finger joins the touch where the scan would start, the first one moves and lifts.
    const QPoint make = centreOf("makeBtn");
    QTest::touchEvent(_window.get(), _touchScreen.get()).stationary(0).press(1, make);
    QTest::touchEvent(_window.get(), _touchScreen.get()).move(0, male + QPoint(5, 5)).stationary(1);
    QTest::touchEvent(_window.get(), _touchScreen.get()).release(0, male + QPoint(5, 5)).stationary(1);
    QTest::touchEvent(_window.get(), _touchScreen.get()).release(1, make);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks(), 1) << "a later finger or a lift pressed";
    EXPECT_TRUE(state()["elements"].toObject()["makeBtn"].toObject()["shown"].toBool());

    // The next touch presses again, and two fingers landing together press once.
    QTest::touchEvent(_window.get(), _touchScreen.get()).press(0, make).press(1, female);
    QTest::touchEvent(_window.get(), _touchScreen.get()).release(0, make).release(1, female);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks(), 2) << "the next touch did not press once";
    EXPECT_FALSE(state()["elements"].toObject()["makeBtn"].toObject()["shown"].toBool());
    EXPECT_TRUE(state()["elements"].toObject()["scanBtn"].toObject()["shown"].toBool());
}

TEST_F(StageWindowTest, aMousePressMadeOfATouchIsNotASecondPress)
{
    const QPoint male = centreOf("maleBtn");
    QMouseEvent synthesized(QEvent::MouseButtonPress, QPointF(male), QPointF(male), QPointF(_window->mapToGlobal(male)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt, _touchScreen.get());
    QCoreApplication::sendEvent(_window.get(), &synthesized);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(state()["screen"].toInt(), 1);

    QTest::mouseClick(_window.get(), Qt::LeftButton, {}, male);
    EXPECT_EQ(clicks(), 1) << "a real mouse press still presses";
    EXPECT_EQ(state()["screen"].toInt(), 2);
}

// The picker's gallery over a phone-sized window, by finger: a drag scrolls its grid and picks
// nothing, a tap picks the picture under it, which is placed.
TEST_F(StageWindowTest, aFingerScrollsTheGalleryAndATapPlacesThePictureUnderIt)
{
    QTemporaryDir pictures;
    for (int i = 0; i < 40; ++i) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 9, 200, 200));
        ASSERT_TRUE(picture.save(pictures.filePath(QString("photo%1.png").arg(i, 2, 10, QChar('0')))));
    }
    const QByteArray saved = qgetenv("XDG_PICTURES_DIR");
    qputenv("XDG_PICTURES_DIR", pictures.path().toLocal8Bit());
    const std::unique_ptr<void, std::function<void(void*)>> restore(this, [&](void*) { qputenv("XDG_PICTURES_DIR", saved); });
    auto touchAt = [&](QPoint at) {
        QTest::touchEvent(_window.get(), _touchScreen.get()).press(0, at);
        QTest::touchEvent(_window.get(), _touchScreen.get()).release(0, at);
    };
    touchAt(centreOf("maleBtn"));
    touchAt(centreOf("insertBtn"));
    const QJsonObject gallery = state()["gallery"].toObject();
    ASSERT_FALSE(gallery.isEmpty()) << "no gallery over the window";
    const QJsonArray shown = gallery["pictures"].toArray();
    ASSERT_EQ(shown.size(), 40);
    const QJsonObject grid = gallery["grid"].toObject();
    // Down the middle of the first column, low in the grid.
    const QJsonObject first = shown[0].toObject();
    const QPoint from(int(first["x"].toDouble() + first["w"].toDouble() / 2), int(grid["y"].toDouble() + grid["h"].toDouble() * 0.8));
    QTest::touchEvent(_window.get(), _touchScreen.get()).press(0, from);
    for (int step = 1; step <= 10; ++step)
        QTest::touchEvent(_window.get(), _touchScreen.get()).move(0, from - QPoint(0, step * 30));
    QTest::touchEvent(_window.get(), _touchScreen.get()).release(0, from - QPoint(0, 300));
    const QJsonArray scrolled = state()["gallery"].toObject()["pictures"].toArray();
    ASSERT_EQ(scrolled.size(), 40) << "a drag picked";
    EXPECT_DOUBLE_EQ(shown[0].toObject()["y"].toDouble() - scrolled[0].toObject()["y"].toDouble(), 300) << "the grid did not follow the finger";

    // The thumbnail now at the grid's middle, as a finger finds it.
    QJsonObject target;
    for (const QJsonValue& value : scrolled) {
        const QJsonObject p = value.toObject();
        if (QRectF(p["x"].toDouble(), p["y"].toDouble(), p["w"].toDouble(), p["h"].toDouble()).contains(from))
            target = p;
    }
    ASSERT_FALSE(target.isEmpty());
    touchAt(from);
    EXPECT_FALSE(state().contains("gallery")) << "the tap left the gallery open";
    _host->wait(100);
    EXPECT_TRUE(state()["elements"].toObject()["scanBtn"].toObject()["shown"].toBool()) << target["name"].toString().toStdString() << " was not placed";
    EXPECT_EQ(clicks(), 2) << "the gallery's presses are not the app's";
}

TEST_F(StageWindowTest, theMusicIsSilentWhileTheWindowCannotBeSeen)
{
    ASSERT_EQ(volume(), 1.0);
    _window->hide();
    EXPECT_EQ(volume(), 0.0) << "hidden";
    _window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
    EXPECT_EQ(volume(), 1.0) << "shown again";

    _window->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(volume(), 0.0) << "minimised";
    _window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(volume(), 1.0) << "restored";
}

// On a phone (window_tests_on_a_phone: a 720x1440 offscreen screen at a scale of 2) the window is
// maximized without a title bar, and takes that state again when a shell dropped it: once focus
// comes back from a dialog, and when the app shows another screen. Full screen comes only with F11.
// It draws in the screen's pixels.
class PhoneStageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::HostOptions options;
        options.virtualTime = true;
        options.seed = 3;
        options.cameraBackend = host::CameraBackend::Simulated;
        options.cameras = { "back:640x480" };
        _host = std::make_unique<host::Host>(options);
        auto started = _host->start();
        ASSERT_TRUE(started) << started.error();
        _window = std::make_unique<program::StageWindow>(*_host);
        _window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // As a shell does while something else is over the window.
    void dropMaximized()
    {
        _window->setWindowState(Qt::WindowNoState);
        settle();
        ASSERT_FALSE(_window->isMaximized());
    }

    void pressKey(Qt::Key key)
    {
        QTest::keyClick(_window.get(), key);
        settle();
    }

    // Every shown control lies within the window, and the stage is centred across it.
    void expectStageWholeAndCentred(const char* when)
    {
        const QRectF window(0, 0, _window->width(), _window->height());
        const display::Rect stage = _host->main().transformTo(nullptr).mapRect({ 0, 0, 640, 1136 });
        EXPECT_NEAR(stage.x + stage.w / 2, window.width() / 2, 1) << when;
        EXPECT_NEAR(stage.y + stage.h / 2, window.height() / 2, 1) << when;
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(stage.x, stage.y, stage.w, stage.h))) << when;
        for (const char* control : { "maleBtn", "femaleBtn", "feedback.feedbackButton" }) {
            const display::Element* e = _host->elementAtPath(control);
            ASSERT_NE(e, nullptr) << control;
            const display::Rect r = e->shownRect(e->contentBounds());
            EXPECT_TRUE(window.contains(QRectF(r.x, r.y, r.w, r.h))) << control << " is off the window " << when;
        }
    }

    std::unique_ptr<host::Host> _host;
    std::unique_ptr<program::StageWindow> _window;
};

TEST_F(PhoneStageWindow, staysMaximizedAfterADialogAndOnANewScreen)
{
    EXPECT_TRUE(_window->isMaximized());
    EXPECT_FALSE(_window->isFullScreen()) << "full screen nobody asked for";
    EXPECT_TRUE(_window->windowFlags() & Qt::FramelessWindowHint) << "a title bar of Qt's own on a phone";
    EXPECT_EQ(_window->size(), QSize(360, 720));
    expectStageWholeAndCentred("maximized");

    // A dialog over the window, which the shell restores meanwhile, closes again.
    QWidget dialog;
    dialog.resize(200, 100);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dropMaximized();
    if (HasFatalFailure())
        return;
    dialog.close();
    _window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(_window.get()));
    settle();
    EXPECT_TRUE(_window->isMaximized()) << "maximized did not come back after the dialog";

    // The app shows its photo screen while the window is not maximized.
    dropMaximized();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(_host->pressPath("maleBtn"));
    settle();
    EXPECT_TRUE(_window->isMaximized()) << "maximized did not come back with the new screen";

    // A window the person minimised stays minimised.
    _window->showMinimized();
    settle();
    ASSERT_TRUE(_host->pressPath("sexBtn"));
    settle();
    EXPECT_TRUE(_window->isMinimized());
}

TEST_F(PhoneStageWindow, fullScreenOnlyWithF11AndKeptUntilF11Again)
{
    pressKey(Qt::Key_F11);
    EXPECT_TRUE(_window->isFullScreen()) << "F11 did not make it full screen";
    ASSERT_TRUE(_host->pressPath("maleBtn"));
    settle();
    EXPECT_TRUE(_window->isFullScreen()) << "a new screen of the app dropped the full screen asked for";
    pressKey(Qt::Key_F11);
    EXPECT_FALSE(_window->isFullScreen());
    EXPECT_TRUE(_window->isMaximized()) << "after full screen the window is not maximized again";
}

TEST_F(PhoneStageWindow, drawsInTheScreensPixels)
{
    ASSERT_EQ(_window->devicePixelRatio(), 2);
    // The photo screen with its live video, whose new frames the window paints straight onto its
    // surface, and the gender screen, which it shows through the kept frame.
    for (const char* press : { "", "maleBtn", "makeBtn" }) {
        if (*press) {
            ASSERT_TRUE(_host->pressPath(press)) << press;
        }
        _host->wait(300);
        settle();
        const QImage window = _window->grab().toImage();
        ASSERT_EQ(window.size(), QSize(720, 1440)) << "after " << press;
        const QImage shot = _host->renderDisplay();
        ASSERT_EQ(shot.size(), QSize(720, 1440));
        EXPECT_LE(meanDifference(window, shot), 1.0) << "after " << press;
        EXPECT_EQ(_host->stage().pixelRatio(), 2);
    }
}

// At a scale of 2 the picture area ends on half a unit, so the whole units the window asks Qt to
// draw again for a live video's frame reach a pixel past it: that pixel did not change and keeps
// what it showed, and every pixel of the area is drawn as drawing the whole display draws it.
TEST_F(PhoneStageWindow, aLiveVideosFrameRedrawsThePixelsOfItsPictureAreaAlone)
{
    ASSERT_TRUE(_host->pressPath("maleBtn"));
    _host->wait(300);
    settle();
    // The window's surface as it is now: the backing store hands out a new wrap of it at each paint.
    const auto surface = [this] { return dynamic_cast<QImage*>(_window->backingStore()->paintDevice()); };
    ASSERT_NE(surface(), nullptr);
    const display::Element* area = _host->elementAtPath("videoCont");
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(area->children().empty());
    const auto* video = dynamic_cast<const display::VideoElement*>(area->children().back().get());
    ASSERT_NE(video, nullptr) << "no live video on top in the picture area";
    // The pixels the picture area lets through: its edges at the nearest pixel.
    const display::Rect shown = area->shownRect(area->graphic()->bounds());
    const QRect pixels(QPoint(int(std::lround(shown.x * 2)), int(std::lround(shown.y * 2))),
        QPoint(int(std::lround((shown.x + shown.w) * 2)) - 1, int(std::lround((shown.y + shown.h) * 2)) - 1));
    ASSERT_EQ(pixels.left() % 2, 1) << "the picture area no longer ends on half a unit: this case is gone";

    // A mark on the pixel left of the area, within the unit the window asks Qt to draw.
    const QPoint beside(pixels.left() - 1, pixels.center().y());
    surface()->setPixel(beside, 0xFFFF00FF);
    const int before = video->framesReceived();
    _host->wait(100);
    settle();
    ASSERT_GT(video->framesReceived(), before) << "no new frame came";
    ASSERT_FALSE(_host->stage().dirty()) << "the new frame was not painted";
    const QImage drawn = surface()->copy();
    EXPECT_EQ(drawn.pixel(beside), 0xFFFF00FFu) << "a pixel beside the picture area was drawn again";
    const QImage whole = _host->renderDisplay();
    int worst = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = whole.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
        }
    }
    EXPECT_EQ(worst, 0) << "the picture area is not drawn as the whole display draws it";
}

TEST_F(PhoneStageWindow, fitsTheWholeStageIntoEverySizeTheShellGivesIt)
{
    _window->setWindowState(Qt::WindowNoState);
    settle();
    for (QSize size : { QSize(640, 360), QSize(360, 640), QSize(720, 360), QSize(180, 320), QSize(800, 600) }) {
        _window->resize(size);
        settle();
        ASSERT_EQ(_window->size(), size) << "the window's minimum does not let it be " << size.width() << "x" << size.height();
        expectStageWholeAndCentred(qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())));
    }
}

}
