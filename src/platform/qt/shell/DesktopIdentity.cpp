/*
 * Gives the program's windows and its sound stream one desktop id. The window half needs the
 * application to exist: it hands Qt the desktop file name and, on X11 only, installs an
 * application-wide event filter that rewrites WM_CLASS as each top-level window gets its native
 * surface. The sound half works through an environment variable and one flag, so that forgetting
 * undoes only what naming did.
 */
#include "platform/qt/shell/DesktopIdentity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace qtplatform {

namespace {

constexpr const char* SOUND_PROPERTIES = "PULSE_PROP_OVERRIDE";
// Set by nameSoundStream, so forgetSoundStreamName never removes what the user set.
bool soundNamed = false;

// Qt makes the X11 class of the application's name, which stays the short "scanbooth" that screen
// readers and window titles show; the class is the id, the instance the program's name.
class X11ClassKeeper final : public QObject {
public:
    // WM_CLASS is two strings, each ended by a zero byte, the instance first: the id
    // com.scanbooth.scanbooth gives 10 + 24 = 34 bytes.
    explicit X11ClassKeeper(QByteArray appId)
        : _value(QByteArray("scanbooth") + '\0' + appId + '\0')
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The property needs a native window to sit on, so this waits for the surface; a surface
        // destroyed and made again passes here again.
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
                setClass(*window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void setClass(QWindow& window) const
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_CLASS,
            XCB_ATOM_STRING, 8, uint32_t(_value.size()), _value.constData());
        // xcb only queues the request; the flush sends it now.
        xcb_flush(x11->connection());
    }

    QByteArray _value;
};

}

void announceDesktopIdentity(QGuiApplication& application, const char* appId)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appId));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        application.installEventFilter(new X11ClassKeeper(appId));
}

std::string soundStreamProperties(const char* appName, const char* appId)
{
    return std::string("application.name='") + appName + "' application.id='" + appId + "' application.icon_name='" + appId
        + "' media.role='game'";
}

void nameSoundStream(const char* appName, const char* appId)
{
    if (std::getenv(SOUND_PROPERTIES))
        return;
    soundNamed = ::setenv(SOUND_PROPERTIES, soundStreamProperties(appName, appId).c_str(), 1) == 0;
}

void forgetSoundStreamName()
{
    if (soundNamed)
        ::unsetenv(SOUND_PROPERTIES);
    // Cleared so that a second call cannot remove a value set in between.
    soundNamed = false;
}

}
