#pragma once

// The share sheet as a dialog of its own, where the app's window is larger than a phone's (on a
// phone the sheet is part of the app's window: WindowSheet). The same actions (ShareSheetActions).
//   Supports  the share's title once, as the dialog's own; its picture, named for screen readers;
//             message and link; Save, Copy, Open, Send by e-mail and Open with (where the portal
//             offers them) and Cancel, each saying what it does, Return
//             pressing the focused one and Escape closing; what the last action did, shown and
//             given the keyboard's focus so a screen reader speaks it; centred over the app's
//             window; not blocking the event loop
//   Not       sharing into other apps or accounts: Linux has no registry of share targets

#include "platform/qt/share/ShareSheetActions.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;

namespace qtplatform {

class ShareSheet final : public QDialog {
    // Its words come from the catalogue under "ShareSheet" (translations/).
    Q_DECLARE_TR_FUNCTIONS(ShareSheet)

public:
    // `window`: the app's window, which the sheet sits over; or null.
    ShareSheet(ShareSheetContent content, ShareSheetServices services, QWidget* window);

    ShareSheetActions& actions() { return _actions; }
    QString status() const { return _actions.status(); }
    bool failed() const { return _actions.failed(); }

private:
    void build();
    void place(QWidget* window);
    void showStatus();

    ShareSheetActions _actions;
    QLabel* _status = nullptr;
};

}
