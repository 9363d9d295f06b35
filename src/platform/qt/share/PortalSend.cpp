/*
 * Hands a picture file to an email program or another program through the desktop portal. A send
 * is a D-Bus call whose reply names a request, and the outcome comes later as a Response signal
 * from that request's path. A map from request path to callback ties the two together, and both an
 * error reply and the signal end in finish(). Replies and signals need a running event loop, but a
 * send that cannot start calls back before it returns.
 */
#include "platform/qt/share/PortalSend.h"

#include "platform/qt/services/XdgPortal.h"
#include "platform/qt/shell/WaylandShell.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QRandomGenerator>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace qtplatform {

namespace {

constexpr const char* EMAIL = "org.freedesktop.portal.Email";
constexpr const char* OPEN_URI = "org.freedesktop.portal.OpenURI";
constexpr const char* PORTAL = PORTAL_SERVICE;
constexpr const char* REQUEST = PORTAL_REQUEST;
// The portal can take a moment to start on demand; after this a request counts as not taken.
constexpr int CALL_TIMEOUT_MS = 25000;
// The last parameter carries the signal itself, whose path names the request it answers.
#define ANSWERED SLOT(answered(uint, QVariantMap, QDBusMessage))

}

// Sends still waiting for their outcome, keyed by the path their Response will come from. An entry
// and its signal subscription are made, moved and dropped together.
struct PortalSend::Pending {
    std::map<QString, SendDone> byRequest;
};

PortalSend::PortalSend()
    : _pending(std::make_unique<Pending>())
{
}

PortalSend::~PortalSend()
{
    // Only the subscriptions are undone here; callbacks still waiting are destroyed without being
    // called.
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const auto& [path, done] : _pending->byRequest)
        bus.disconnect(PORTAL, path, REQUEST, "Response", this, ANSWERED);
}

void PortalSend::probe(std::function<void(SendOffers)> answered)
{
    // Looks for the interface names in the portal's introspection XML, closing quote included, so
    // a longer name with the same beginning does not match. Without a bus the answer comes before
    // this returns; an error reply leaves the offers at their defaults.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answered({});
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(PORTAL, PORTAL_PATH, "org.freedesktop.DBus.Introspectable", "Introspect");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, answered = std::move(answered)] {
        watcher->deleteLater();
        const QDBusPendingReply<QString> reply = *watcher;
        SendOffers offers;
        if (!reply.isError()) {
            const QString xml = reply.value();
            offers.email = xml.contains(QString("<interface name=\"") + EMAIL + "\"");
            offers.openWith = xml.contains(QString("<interface name=\"") + OPEN_URI + "\"");
        }
        answered(offers);
    });
}

void PortalSend::composeEmail(QWindow* parent, const QString& path, const QString& body, SendDone done)
{
    request(EMAIL, "ComposeEmail", parent, path, { { "body", body } }, std::move(done));
}

void PortalSend::openWith(QWindow* parent, const QString& path, SendDone done)
{
    request(OPEN_URI, "OpenFile", parent, path, { { "ask", true } }, std::move(done));
}

void PortalSend::request(const char* interface, const char* method, QWindow* parent, const QString& path, QVariantMap options, SendDone done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Read-only and not handed to programs this one starts; the bus passes its own copy on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    // Nothing is registered yet, so the callback is called directly rather than through finish(),
    // and an open descriptor has to be closed by hand.
    if (!bus.isConnected() || fd < 0) {
        if (fd >= 0)
            ::close(fd);
        done(SendOutcome::Failed, bus.isConnected() ? "the picture cannot be opened" : "no session bus");
        return;
    }
    // The wrapper duplicates the descriptor, so ours can be closed at once while the copy travels
    // with the message.
    const QDBusUnixFileDescriptor file(fd);
    ::close(fd);
    // A random token gives sends that overlap separate request paths, and so separate map entries.
    const QString token = "scanbooth" + QString::number(QRandomGenerator::global()->generate());
    const QString expected = portalRequestPath(bus, token);
    options.insert("handle_token", token);
    _pending->byRequest[expected] = std::move(done);
    // Listened for before the call, which the answer may follow at once.
    bus.connect(PORTAL, expected, REQUEST, "Response", this, ANSWERED);

    QDBusMessage call = QDBusMessage::createMethodCall(PORTAL, PORTAL_PATH, interface, method);
    const QString window = parent ? parentWindowHandle(*parent) : QString();
    // Compared as text, not as pointers. ComposeEmail takes the file in a list among its options,
    // OpenFile as an argument of its own; the options are streamed last because the email branch
    // still adds to them.
    if (std::string_view(interface) == EMAIL) {
        options.insert("attachment_fds", QVariant::fromValue(QList<QDBusUnixFileDescriptor> { file }));
        call << window << options;
    } else {
        call << window << QVariant::fromValue(file) << options;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, expected] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // A call that runs into the timeout arrives here as an error too, and ends the send
        // without waiting for a Response.
        if (reply.isError()) {
            finish(expected, SendOutcome::Failed, reply.error().message());
            return;
        }
        // An older portal names the request its own way; the answer then comes on that path.
        const QString actual = reply.value().path();
        // The Response may have overtaken this reply; finish() has then removed the entry and
        // there is nothing to move.
        auto it = _pending->byRequest.find(expected);
        if (it != _pending->byRequest.end() && actual != expected) {
            SendDone moved = std::move(it->second);
            _pending->byRequest.erase(it);
            QDBusConnection::sessionBus().disconnect(PORTAL, expected, REQUEST, "Response", this, ANSWERED);
            QDBusConnection::sessionBus().connect(PORTAL, actual, REQUEST, "Response", this, ANSWERED);
            _pending->byRequest[actual] = std::move(moved);
        }
    });
}

void PortalSend::answered(uint response, const QVariantMap&, const QDBusMessage& message)
{
    // 0 is done; 1 a cancel by the person; 2 ended otherwise (no program took it).
    const SendOutcome outcome = response == 0 ? SendOutcome::Handed : response == 1 ? SendOutcome::Cancelled : SendOutcome::Failed;
    // The signal's own path is the map key, which lets one slot serve several sends at once.
    finish(message.path(), outcome, response == 0 || response == 1 ? QString() : QString("the portal answered %1").arg(response));
}

void PortalSend::finish(const QString& request, SendOutcome outcome, const QString& why)
{
    auto it = _pending->byRequest.find(request);
    // A send that has already ended is no longer here, so a late reply or signal cannot call its
    // callback twice.
    if (it == _pending->byRequest.end())
        return;
    // Moved out and erased before the call, so a callback that starts another send can change the
    // map freely; no member is touched after it runs.
    SendDone done = std::move(it->second);
    _pending->byRequest.erase(it);
    QDBusConnection::sessionBus().disconnect(PORTAL, request, REQUEST, "Response", this, ANSWERED);
    if (done)
        done(outcome, why);
}

}
