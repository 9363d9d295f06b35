#include "platform/qt/shell/ApplicationBus.h"

#include "platform/qt/services/XdgPortal.h"
#include "platform/qt/shell/ActivationPace.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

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

// The platform data's string under `key`; anything else there names no token.
QString stringAt(const QVariantMap& data, const char* key)
{
    const QVariant value = data.value(key);
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

// The platform data, once the call's signature said it is a{sv}.
LaunchToken tokenOf(const QVariant& platformData)
{
    const QVariantMap data = platformData.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(platformData.value<QDBusArgument>())
                                                                       : platformData.toMap();
    return { stringAt(data, "activation-token"), stringAt(data, "desktop-startup-id") };
}

// Each method's signature as the interface declares it; none for a method it does not declare.
const char* signatureOf(const QString& member)
{
    if (member == QLatin1String("Activate"))
        return "a{sv}";
    if (member == QLatin1String("Open"))
        return "asa{sv}";
    if (member == QLatin1String("ActivateAction"))
        return "sava{sv}";
    return nullptr;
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

    Object()
    {
        _clock.start();
        _release.setSingleShot(true);
        _release.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_release, &QTimer::timeout, [this] {
            if (_pace.release(_clock.elapsed()))
                answer(std::exchange(_held, {}));
            else
                armRelease();
        });
    }

    QString introspect(const QString&) const override { return INTROSPECTION; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != INTERFACE)
            return false;
        const char* signature = signatureOf(message.member());
        if (!signature) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "no method " + message.member()));
            return true;
        }
        // Arguments of other types are refused before any is read: a map of strings read as the
        // platform data's map of variants reads past what the message holds.
        if (message.signature() != QLatin1String(signature)) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, message.member() + " takes (" + signature + ")"));
            return true;
        }
        connection.send(message.createReply());
        // The platform data is the last argument of all three methods.
        const LaunchToken token = tokenOf(message.arguments().back());
        if (_pace.arrive(_clock.elapsed())) {
            answer(token);
            return true;
        }
        _held = token;
        if (!_release.isActive())
            armRelease();
        return true;
    }

private:
    void armRelease()
    {
        if (const std::optional<int64_t> due = _pace.heldUntil())
            _release.start(int(std::max<int64_t>(0, *due - _clock.elapsed())));
    }

    void answer(const LaunchToken& token)
    {
        if (activated)
            activated(token);
    }

    ActivationPace _pace;
    QElapsedTimer _clock;
    QTimer _release; // answers the activation held, once its second is over
    LaunchToken _held;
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
