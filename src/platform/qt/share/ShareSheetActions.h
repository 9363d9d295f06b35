#pragma once

// What the share sheet does, whichever way it shows (drawn in the app's window on a phone, a
// dialog over a larger window): Save, Copy, Open, Send by e-mail and Open with on the share's
// picture, and what the last of them did, for the sheet to say.
//   Supports  Save (PictureSave.h: the picture as a PNG in the user's pictures folder, never over
//             anything there, the message naming the folder used or saying why nothing was
//             saved), Copy (the picture and the message with
//             the link, both on the clipboard), Open (saves, then opens the picture in the desktop's
//             picture viewer; without one the sheet says so and the saved file stays), Send by
//             e-mail (the portal's Email: the picture attached, the message and link its body)
//             and Open with (the portal's OpenURI, asking which program), each only where the
//             portal offers it (PortalSend.h); Open, Send and Open with use the file Save or an
//             earlier one of them wrote for this share while it is there, rather than another
//             copy; every failure said in the sheet, written to the debug log and traced as
//             "sheet.failed REASON"
//   Not       a registry of share targets of its own: Linux has none

#include "platform/DebugLog.h"
#include "platform/Trace.h"
#include "platform/files/UserFolders.h"
#include "platform/qt/share/PortalSend.h"
#include "platform/qt/share/ShareFailure.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace qtplatform {

struct ShareSheetContent {
    QString title;
    QString message;
    QString link;
    QImage picture;
    QString pictureName; // what a screen reader calls the picture ("Picture of your result: ...")
};

struct ShareSheetServices {
    platform::DebugLog& log;
    platform::Trace& trace;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Opens a saved picture in the system's viewer; false, with why, when nothing opened it. Empty:
    // the desktop's own choice of program.
    std::function<bool(const QUrl&, QString& why)> open {};
    // Where the pictures folder is looked up: the process's environment unless a test gives one.
    files::Environment environment = files::systemEnvironment();
    // Hand a saved picture to another program: an e-mail of it with a body, or a program the
    // person chooses. Empty where the portal offers neither; the sheet shows the button of each
    // that is set.
    std::function<void(const QString& path, const QString& body, SendDone done)> email {};
    std::function<void(const QString& path, SendDone done)> openWith {};
};

class ShareSheetActions {
public:
    ShareSheetActions(ShareSheetContent content, ShareSheetServices services);

    // save() answers the saved file's path, empty when it failed.
    QString save();
    void copy();
    void openInViewer();
    void sendByEmail();
    void openWithChosen();
    void cancel();
    bool canEmail() const { return bool(_services.email); }
    bool canOpenWith() const { return bool(_services.openWith); }

    const ShareSheetContent& content() const { return _content; }
    // What the sheet says of the last action ("Saved to ...", a failure), empty before any.
    const QString& status() const { return _status; }
    bool failed() const { return _failed; }
    // Runs after every change of the status.
    void setStatusChanged(std::function<void()> changed) { _statusChanged = std::move(changed); }

    // The text that goes with the picture: the message, then the link on a line of its own.
    static QString sharedText(const QString& message, const QString& link);

private:
    // The file this share saved, while it is still there; else a new save's.
    QString savedOrSave();
    void handedOver(SendOutcome outcome, const QString& why, const QString& path, const char* traced, const QString& handed, const QString& failed);
    void say(const QString& text);
    void fail(ShareFailure reason, const QString& shown, const QString& detail);

    ShareSheetContent _content;
    ShareSheetServices _services;
    QString _status;
    bool _failed = false;
    std::function<void()> _statusChanged;
    QString _saved; // the file this share's Save, Open or Send wrote
    // Held while the actions live: a portal's late answer finds them gone once the sheet closed.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}
