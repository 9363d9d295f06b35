#pragma once

// Handing the share's picture to another program through the desktop portal: its Email interface
// (an e-mail with the picture attached and the message and link as its body) and OpenURI's
// OpenFile with `ask` (the system's choice of program for the picture: a chat, an image editor).
// Both take the file as a descriptor, so a sandboxed app needs no access to the user's folders.
//   Supports  asking, without waiting, which of the two the portal on the session bus has
//             (Introspect of the portal's object), so the sheet offers only what it can do; each
//             request made without waiting, its answer (the portal's reply, then the request's
//             Response) on the main thread; over the app's window (its X11 id or exported Wayland
//             handle)
//   Not       more than one attachment, or an address to send to: the e-mail program asks

#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>
#include <QString>

#include <functional>
#include <memory>

class QWindow;

namespace qtplatform {

// What the portal offers of the two.
struct SendOffers {
    bool email = false;
    bool openWith = false;
};

// How a hand-over ended: given to the other program, cancelled there, or not taken (with why).
enum class SendOutcome { Handed, Cancelled, Failed };
using SendDone = std::function<void(SendOutcome outcome, const QString& why)>;

class PortalSend final : public QObject {
    Q_OBJECT

public:
    PortalSend();
    ~PortalSend() override;

    // Asks the portal which of the two it offers; `answered` runs once, on the main thread, with
    // none of them where no portal answers.
    void probe(std::function<void(SendOffers)> answered);

    // The file at `path` as an e-mail's attachment, `body` its text. `done` runs once.
    void composeEmail(QWindow* parent, const QString& path, const QString& body, SendDone done);
    // The file at `path` for a program the person chooses.
    void openWith(QWindow* parent, const QString& path, SendDone done);

private slots:
    void answered(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    struct Pending;
    void request(const char* interface, const char* method, QWindow* parent, const QString& path, QVariantMap options, SendDone done);
    void finish(const QString& request, SendOutcome outcome, const QString& why);

    std::unique_ptr<Pending> _pending; // the requests without an answer yet
};

}
