#pragma once

// What the share sheet does, whichever way it shows (drawn in the app's window on a phone, a
// dialog over a larger window): Save, Copy and Open on the share's picture, and what the last of
// them did, for the sheet to say.
//   Supports  Save (PictureSave.h: the picture as a PNG in the user's pictures folder, never over
//             anything there, the message naming the folder used or saying why nothing was
//             saved), Copy (the picture and the message with
//             the link, both on the clipboard), Open (saves, then opens the picture in the desktop's
//             picture viewer; without one the sheet says so and the saved file stays); every
//             failure said in the sheet, written to the debug log and traced as "sheet.failed
//             REASON"
//   Not       sharing into other apps or accounts: Linux has no registry of share targets

#include "platform/DebugLog.h"
#include "platform/Trace.h"
#include "platform/files/UserFolders.h"
#include "platform/qt/share/ShareFailure.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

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
};

class ShareSheetActions {
public:
    ShareSheetActions(ShareSheetContent content, ShareSheetServices services);

    // save() answers the saved file's path, empty when it failed.
    QString save();
    void copy();
    void openInViewer();
    void cancel();

    const ShareSheetContent& content() const { return _content; }
    // What the sheet says of the last action ("Saved to ...", a failure), empty before any.
    const QString& status() const { return _status; }
    bool failed() const { return _failed; }
    // Runs after every change of the status.
    void setStatusChanged(std::function<void()> changed) { _statusChanged = std::move(changed); }

    // The text that goes with the picture: the message, then the link on a line of its own.
    static QString sharedText(const QString& message, const QString& link);

private:
    void say(const QString& text);
    void fail(ShareFailure reason, const QString& shown, const QString& detail);

    ShareSheetContent _content;
    ShareSheetServices _services;
    QString _status;
    bool _failed = false;
    std::function<void()> _statusChanged;
};

}
