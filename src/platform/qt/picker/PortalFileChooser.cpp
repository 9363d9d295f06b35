/*
 * Asks the desktop portal over D-Bus for one local file and hands the answer to a callback. open()
 * subscribes to the request's Response signal and then sends OpenFile without blocking; the reply
 * to that call only names the request, while the signal carries the choice. Both the signal and a
 * failed call end in finish(), which a non-empty _request lets through once.
 */
#include "platform/qt/picker/PortalFileChooser.h"

#include "platform/qt/services/XdgPortal.h"
#include "platform/qt/shell/WaylandShell.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>
#include <QWindow>

namespace qtplatform {

namespace {

constexpr const char* CHOOSER = "org.freedesktop.portal.FileChooser";
constexpr const char* PORTAL = PORTAL_SERVICE;
constexpr const char* REQUEST = PORTAL_REQUEST;
// The portal can take a moment to start on demand; after this the request counts as not made.
constexpr int CALL_TIMEOUT_MS = 25000;
// QDBusConnection::connect takes its slot as text, and the argument types have to match the
// signal's, a uint and a map of variants.
#define ANSWERED SLOT(answered(uint, QVariantMap))

// A filter as the portal reads it: a(sa(us)), each pattern as (0, "*.jpg").
struct Filter {
    QString name;
    QList<QPair<uint, QString>> rules;
};

}

}

Q_DECLARE_METATYPE(qtplatform::Filter)
Q_DECLARE_METATYPE(QList<qtplatform::Filter>)

namespace qtplatform {

namespace {

// The order of these writes defines the D-Bus signature, and operator>> reads in the same order; a
// change to one needs the same change in the other.
QDBusArgument& operator<<(QDBusArgument& argument, const Filter& filter)
{
    argument.beginStructure();
    argument << filter.name;
    // The element type is named so that a filter without rules still has a complete array
    // signature.
    argument.beginArray(qMetaTypeId<QPair<uint, QString>>());
    for (const auto& rule : filter.rules) {
        argument.beginStructure();
        argument << rule.first << rule.second;
        argument.endStructure();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Filter& filter)
{
    argument.beginStructure();
    argument >> filter.name;
    argument.beginArray();
    filter.rules.clear();
    while (!argument.atEnd()) {
        QPair<uint, QString> rule;
        argument.beginStructure();
        argument >> rule.first >> rule.second;
        argument.endStructure();
        filter.rules.append(rule);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

void registerTypes()
{
    // The initialiser of a local static runs once, so later calls cost nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<QPair<uint, QString>>();
        qDBusRegisterMetaType<Filter>();
        qDBusRegisterMetaType<QList<Filter>>();
        return true;
    }();
    (void)registered;
}

}

QVariantMap PortalFileChooser::options(const QString& token, const QString& folder, const QList<ChooserFilter>& filters)
{
    // Registered here and not in open(), because this function is static and can be called by
    // itself.
    registerTypes();
    QList<Filter> list;
    for (const ChooserFilter& filter : filters) {
        Filter f { filter.name, {} };
        // A filter "Images" with "*.jpg" and "*.png" becomes ("Images", [(0, "*.jpg"), (0,
        // "*.png")]).
        for (const QString& pattern : filter.patterns)
            f.rules.append({ 0u, pattern });
        list.append(f);
    }
    QVariantMap options {
        { "handle_token", token },
        { "modal", true },
        { "multiple", false },
        { "filters", QVariant::fromValue(list) },
    };
    // The first filter given is the one preselected; with none given there is nothing to name, and
    // only the empty list is sent.
    if (!list.isEmpty())
        options.insert("current_filter", QVariant::fromValue(list.first()));
    // The folder as the file system's bytes, with the ending zero the portal expects.
    if (!folder.isEmpty())
        options.insert("current_folder", QFile::encodeName(folder).append('\0'));
    return options;
}

bool PortalFileChooser::open(QWindow* parent, const QString& title, const QString& folder, const QList<ChooserFilter>& filters, Done done)
{
    // On either early false nothing has been stored yet, so `done` is not called and a request
    // already open is undisturbed.
    if (isOpen())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // A fresh random number per request keeps a late answer to an earlier one from matching this
    // one's path.
    const QString token = "scanbooth" + QString::number(QRandomGenerator::global()->generate());
    _expected = portalRequestPath(bus, token);
    // From here on isOpen() is true, which finish() needs to accept an answer.
    _request = _expected;
    _done = std::move(done);
    // Listened for before the call, which the answer may follow at once.
    bus.connect(PORTAL, _expected, REQUEST, "Response", this, ANSWERED);

    QDBusMessage call = QDBusMessage::createMethodCall(PORTAL, PORTAL_PATH, CHOOSER, "OpenFile");
    call << (parent ? parentWindowHandle(*parent) : QString()) << title << options(token, folder, filters);
    // The chooser is the watcher's parent, so no reply reaches a chooser that has been deleted.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            finish({ std::nullopt, true });
            return;
        }
        // An older portal names the request its own way; the answer then comes on that path.
        const QString actual = reply.value().path();
        // The answer may have come before this reply; the request is then closed, and a new
        // subscription would be left with nothing to end it.
        if (isOpen() && actual != _expected) {
            QDBusConnection::sessionBus().disconnect(PORTAL, _expected, REQUEST, "Response", this, ANSWERED);
            QDBusConnection::sessionBus().connect(PORTAL, actual, REQUEST, "Response", this, ANSWERED);
            _request = actual;
        }
    });
    return true;
}

void PortalFileChooser::answered(uint response, const QVariantMap& results)
{
    const QStringList uris = results.value("uris").toStringList();
    // 0 is a choice; 1 a cancel, 2 a chooser that ended otherwise.
    Answer answer;
    // Anything but a local file leaves the path empty with `unanswered` false, so it reads like a
    // cancel. toLocalFile() also undoes the escapes, %20 becoming a space.
    if (response == 0 && !uris.isEmpty() && QUrl(uris.first()).isLocalFile())
        answer.path = QUrl(uris.first()).toLocalFile();
    finish(answer);
}

void PortalFileChooser::finish(const Answer& answer)
{
    if (!isOpen())
        return;
    QDBusConnection::sessionBus().disconnect(PORTAL, _request, REQUEST, "Response", this, ANSWERED);
    // Cleared, with the callback moved out, before the callback runs: it may call open() again,
    // and its new request must not be wiped afterwards. The signal is disconnected first because
    // that needs the path.
    _request.clear();
    if (Done done = std::exchange(_done, nullptr))
        done(answer);
}

}
