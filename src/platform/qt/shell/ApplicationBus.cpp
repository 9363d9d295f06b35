/*
 * Lets one running copy of the app own its name on the session bus, and lets a later launch wake
 * that copy. claim() exports an object, asks for the name, and either returns an owner or sends
 * Activate to the copy that has it. On the owner's side the object answers such calls and passes
 * the launch token to the function given to setActivated(). A result without owner or hand-over
 * means the bus could not settle it. The owner must live as long as the name is to be held, since
 * its destructor gives both back.
 */
#include "platform/qt/shell/ApplicationBus.h"

#include "platform/qt/services/XdgPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace qtplatform {

namespace {

constexpr const char* INTERFACE = "org.freedesktop.Application";
// A running copy that does not answer within this is taken to be stuck: this launch runs on its own.
constexpr int HAND_OVER_TIMEOUT_MS = 3000;

constexpr const char* INTROSPECTION = R"(<interface name="org.freedesktop.Application">
  <method name="Activate"><arg type="a{sv}" name="platform_data" direction="in"/></method>
  <method name="Open"><arg type="as" name="uris" direction="in"/><arg type="a{sv}" name="platform_data" direction="in"/></method>
  <method name="ActivateAction"><arg type="s" name="action_name" direction="in"/><arg type="av" name="parameter" direction="in"/><arg type="a{sv}" name="platform_data" direction="in"/></method>
</interface>
)";

QString takeVariable(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // Removed once read, so programs started later do not inherit a token meant for this launch.
    qunsetenv(name);
    return value;
}

// Empty tokens are left out, so a launch without any sends an empty map; tokenOf() reads a missing
// key back as an empty string.
QVariantMap platformDataOf(const LaunchToken& token)
{
    QVariantMap data;
    if (!token.activationToken.isEmpty())
        data.insert("activation-token", token.activationToken);
    if (!token.startupId.isEmpty())
        data.insert("desktop-startup-id", token.startupId);
    return data;
}

LaunchToken tokenOf(const QVariant& platformData)
{
    // A map nested in a D-Bus message arrives still packed as a QDBusArgument and has to be
    // unpacked; a plain map is taken directly.
    const QVariantMap data = platformData.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(platformData.value<QDBusArgument>())
                                                                       : platformData.toMap();
    return { data.value("activation-token").toString(), data.value("desktop-startup-id").toString() };
}

}

LaunchToken LaunchToken::takeFromEnvironment()
{
    // The activation token leaves the environment at once, while the startup id stays until
    // forgetLaunchEnvironment() is called.
    return { takeVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID") };
}

void LaunchToken::forgetLaunchEnvironment()
{
    qunsetenv("DESKTOP_STARTUP_ID");
}

class ApplicationBus::Object final : public QDBusVirtualObject {
public:
    std::function<void(const LaunchToken&)> activated;

    QString introspect(const QString&) const override { return INTROSPECTION; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Answering false leaves calls on other interfaces to Qt's own handling.
        if (message.interface() != INTERFACE)
            return false;
        // The platform data is the last argument of all three methods.
        const QVariantList arguments = message.arguments();
        // The argument count each method must have, 0 for an unknown one: Open with two arguments
        // passes, with one it gets the error reply.
        const int expected = message.member() == "Activate" ? 1 : message.member() == "Open" ? 2 : message.member() == "ActivateAction" ? 3 : 0;
        if (expected == 0 || arguments.size() != expected) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, "unknown method or arguments"));
            return true;
        }
        // The reply goes out before the callback, so a slow activation does not use up the time
        // the calling launch waits for its answer.
        connection.send(message.createReply());
        if (activated)
            activated(tokenOf(arguments.back()));
        return true;
    }
};

ApplicationBus::ApplicationBus(QString appId)
    : _appId(std::move(appId))
    , _object(std::make_unique<Object>())
{
}

ApplicationBus::~ApplicationBus()
{
    // Runs for a failed claim too; giving back a name this process does not own leaves its real
    // owner in place. The object is unregistered here, before the member holding it is destroyed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.unregisterObject(objectPath(_appId));
        bus.unregisterService(_appId);
    }
}

QString ApplicationBus::objectPath(const QString& appId)
{
    QString path = "/" + appId;
    // Object paths allow no hyphens, so org.example.My-App becomes /org/example/My_App; both
    // copies must derive the same path to meet.
    path.replace('.', '/').replace('-', '_');
    return path;
}

ApplicationBus::Claimed ApplicationBus::claim(const QString& appId, const LaunchToken& launch)
{
    // Asked first, so no connection is tried where no session bus is known.
    if (!sessionBusKnown())
        return {};
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return {};
    std::unique_ptr<ApplicationBus> owner(new ApplicationBus(appId));
    // The object is there before the name, so an activation the bus queued for the name while
    // starting this program finds it.
    if (!bus.registerVirtualObject(objectPath(appId), owner->_object.get()))
        return {};
    // Without queueing, a taken name is answered at once instead of leaving this launch in line
    // for it; without replacement, a later copy cannot take it over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(appId, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return { Claim::Owned, std::move(owner) };
    bus.unregisterObject(objectPath(appId));
    owner.reset();
    // No valid answer about the name means there is no known owner to hand over to.
    if (!reply.isValid())
        return {};
    QDBusMessage activate = QDBusMessage::createMethodCall(appId, objectPath(appId), INTERFACE, "Activate");
    activate << platformDataOf(launch);
    const QDBusMessage answer = bus.call(activate, QDBus::Block, HAND_OVER_TIMEOUT_MS);
    // Only a real reply counts as handed over; an error or the timeout gives the empty result.
    if (answer.type() != QDBusMessage::ReplyMessage)
        return {};
    return { Claim::HandedOver, nullptr };
}

void ApplicationBus::setActivated(std::function<void(const LaunchToken&)> activated)
{
    _object->activated = std::move(activated);
}

}
