#pragma once

// The share sheet of the desktop and of Linux phones, which have none of their own.
//   Supports  the share's title, its picture, message and link; Save (PictureSave.h: the picture as
//             a PNG in the user's pictures folder, never over anything there, the message naming
//             the folder used or saying why nothing was saved), Copy (the picture and the message with the link, both on the
//             clipboard), Open (saves, then opens the picture in the default viewer), Cancel;
//             filling a phone-sized window, a dialog centred over a larger one; not blocking the
//             event loop; failures shown in the sheet itself and written to the debug log, with a
//             trace line "sheet.failed REASON"
//   Not       sharing into other apps or accounts: Linux has no registry of share targets

#include "platform/DebugLog.h"
#include "platform/Trace.h"
#include "platform/files/UserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;

namespace qtplatform {

struct ShareSheetContent {
    QString title;
    QString message;
    QString link;
    QImage picture;
};

struct ShareSheetServices {
    platform::DebugLog& log;
    platform::Trace& trace;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Opens a saved picture in the system's viewer; false when nothing opened it. Empty: the
    // desktop's own default viewer.
    std::function<bool(const QUrl&)> open {};
    // Where the pictures folder is looked up: the process's environment unless a test gives one.
    files::Environment environment = files::systemEnvironment();
};

class ShareSheet final : public QDialog {
    // Its words come from the catalogue under "ShareSheet" (translations/).
    Q_DECLARE_TR_FUNCTIONS(ShareSheet)

public:
    // `window`: the app's window, which the sheet covers (phone) or sits over (desktop); or null.
    ShareSheet(ShareSheetContent content, ShareSheetServices services, QWidget* window);

    // The buttons' actions. save() answers the saved file's path, empty when it failed.
    QString save();
    void copy();
    void openInViewer();

    // What the sheet says of the last action ("Saved to ...", a failure), empty before any.
    QString status() const;
    bool failed() const { return _failed; }

    // The text that goes with the picture: the message, then the link on a line of its own.
    static QString sharedText(const QString& message, const QString& link);

    // REASON words of "sheet.failed REASON", beside those of a save (PictureSave.h).
    static constexpr const char* NO_CLIPBOARD = "no-clipboard";
    static constexpr const char* NO_VIEWER = "no-viewer";

private:
    void build();
    void place(QWidget* window);
    void say(const QString& text);
    void fail(const char* reason, const QString& shown, const QString& detail);

    ShareSheetContent _content;
    ShareSheetServices _services;
    QLabel* _status = nullptr;
    bool _failed = false;
};

}
