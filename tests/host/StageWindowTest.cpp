// The real stage window on the offscreen platform, with the real host on simulated devices:
// touches, the mouse presses Qt makes of them, and the foreground as the window's visibility
// decides it.

#include "host/Host.h"
#include "host/StageWindow.h"
#include "platform/display/Element.h"
#include "platform/display/Geometry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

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
        _window = std::make_unique<host::StageWindow>(*_host);
        _window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
    }

    QJsonObject state() const { return QJsonDocument::fromJson(QByteArray::fromStdString(_host->dump())).object(); }
    int clicks() const { return state()["clicks"].toInt(); }
    double volume() const { return state()["volume"].toDouble(); }

    // The centre of an element, in the window's pixels.
    QPoint centreOf(const char* path) const
    {
        const display::Element* element = _host->elementAtPath(path);
        EXPECT_NE(element, nullptr) << path;
        if (!element)
            return {};
        const display::Rect r = element->transformTo(nullptr).mapRect(element->contentBounds());
        return QPointF(r.x + r.w / 2, r.y + r.h / 2).toPoint();
    }

    std::unique_ptr<QPointingDevice> _touchScreen { QTest::createTouchDevice() };
    std::unique_ptr<host::Host> _host;
    std::unique_ptr<host::StageWindow> _window;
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

}
