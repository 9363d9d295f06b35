#pragma once

// The share sheet as a part of the app's own window, for phones: a sheet drawn over the display
// with the share's title, its picture, message and link, what the last action did, and the buttons
// Save, Copy, Open, Send by e-mail and Open with (where the portal offers them) and Cancel. While it shows it takes every press, as a phone's own sheet does, and
// it lists its parts (with their names, what the buttons do and where each lies) so the window
// publishes them to screen readers and the keyboard like the display's own controls.
//   Supports  any display size, upright or turned (laid out anew on every resize); drawing at the
//             window's device pixels (it is painted with the display, onto the window's surface);
//             the same actions as the dialog (ShareSheetActions)
//   Not       scrolling: a message longer than its room is cut at the room's end

#include "platform/qt/services/PanelButtons.h"
#include "platform/qt/share/ShareSheetActions.h"

#include <QRectF>
#include <QSizeF>

#include <functional>
#include <vector>

class QPainter;

namespace qtplatform {

class WindowSheet {
public:
    enum class PartRole { Sheet, Picture, Text, Status, Button };
    struct Part {
        PartRole role;
        QString name;
        QString description;
        QRectF rect; // on the display
        bool escape = false; // the button Escape presses
    };

    // `changed` runs whenever what the sheet shows changes, so the window redraws and reads its
    // parts again.
    WindowSheet(ShareSheetContent content, ShareSheetServices services, std::function<void()> changed);

    // Lays the sheet out over a display of `size`.
    void resize(QSizeF size);
    void draw(QPainter& painter) const;
    // A press anywhere on the display while the sheet shows: a button's action, or nothing.
    void press(QPointF at);
    // Closes the sheet as its Cancel button does (Escape, the system's back).
    void close();
    bool closed() const { return _closed; }

    // In reading order: the sheet (holding the rest), the picture, the message, the link, what the
    // last action did (once there is something to say) and the buttons.
    std::vector<Part> parts() const;
    // The size of its words in display pixels, the buttons' in bold.
    double textSize() const { return _textSize; }

    ShareSheetActions& actions() { return _actions; }
    const ShareSheetActions& actions() const { return _actions; }
    // Where a named button lies, for tests; an empty rectangle for another name.
    QRectF buttonRect(const QString& name) const;

private:
    void layout();

    ShareSheetActions _actions;
    std::function<void()> _changed;
    std::vector<PanelButton> _buttons;
    QSizeF _size;
    QRectF _panel, _title, _picture, _message, _link, _status;
    double _textSize = 14;
    bool _closed = false;
};

}
