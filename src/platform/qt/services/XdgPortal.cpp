/*
 * Answers in stages whether the desktop portal can be used: the environment first, then the bus,
 * then the bus's lists of running and startable services. Choosing the theme relies on the
 * environment stage alone, because it happens before there is an application. The request path is
 * worked out separately, from the connection's own bus name.
 */
#include "platform/qt/services/XdgPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

namespace qtplatform {

QString portalRequestPath(const QDBusConnection& bus, const QString& token)
{
    // A bus name of ":1.42" gives "1_42", since an object path element may hold neither colons nor
    // dots.
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return QString(PORTAL_PATH) + "/request/" + sender + "/" + token;
}

bool sessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + "/bus");
}

void preferPortalPlatformTheme()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME") || !sessionBusKnown())
        return;
    qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

bool portalRuns()
{
    if (!QCoreApplication::instance() || !sessionBusKnown())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(PORTAL_SERVICE))
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(PORTAL_SERVICE);
}

}
