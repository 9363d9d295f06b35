/*
 * Lays out and paints the share sheet inside the app's own display, and turns presses into the
 * shared actions. layout() computes the rectangles from the size and the current texts; draw(),
 * press() and parts() only read them, so resize() has to come first. A status change lays out
 * again and then calls the owner's callback, and closing only sets a flag and calls it too.
 */
#include "platform/qt/share/WindowSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qtplatform {

namespace {

// Sizes in display units, scaled with the display's shorter side (a 360-wide phone gets the
// smallest). Buttons are at least a finger wide and high.
constexpr double MIN_BUTTON_HEIGHT = 48;
constexpr double MIN_TEXT_SIZE = 14;
constexpr double MAX_TEXT_SIZE = 24;
// Used both to measure and to draw: were the two to differ, text would wrap otherwise than the
// height reserved for it.
constexpr int TEXT_FLAGS = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

const QColor SCRIM(0, 0, 0, 150);
const QColor PANEL(28, 30, 40);
const QColor TEXT(236, 238, 245);
const QColor QUIET_TEXT(170, 180, 200);
const QColor FAILURE(255, 120, 110);
const QColor PICTURE_GROUND(12, 12, 16);

// The sheet's words in the interface language; each is marked where it stands
// (QT_TRANSLATE_NOOP) so the catalogues find it under the sheet's context.
QString shown(const char* text)
{
    return QCoreApplication::translate("ShareSheet", text);
}

// A button's word as the dialog's, without the dialog's keyboard mark.
QString buttonWord(const char* text)
{
    // "Send by &e-mail" becomes "Send by e-mail". The marked text stays the catalogue key, so the
    // mark is removed only after translation.
    return shown(text).remove('&');
}

QFont textFont(double size, bool bold = false)
{
    return panelFont(size, bold);
}

double wrappedHeight(const QString& text, const QFont& font, double width)
{
    if (text.isEmpty())
        return 0;
    // The height of a million units is in effect no limit, so the width alone decides the
    // wrapping.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), TEXT_FLAGS, text).height();
}

}

WindowSheet::WindowSheet(ShareSheetContent content, ShareSheetServices services, std::function<void()> changed)
    : _actions(std::move(content), std::move(services))
    , _changed(std::move(changed))
{
    // The actions capture `this`, so the buttons of a copied or moved sheet would still act on the
    // old one.
    _buttons = {
        { buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "&Save")), shown(QT_TRANSLATE_NOOP("ShareSheet", "Save the picture in your Pictures folder")), [this] { _actions.save(); }, {} },
        { buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "&Copy")), shown(QT_TRANSLATE_NOOP("ShareSheet", "Copy the picture and the link, to paste them elsewhere")), [this] { _actions.copy(); }, {} },
        { buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "&Open")), shown(QT_TRANSLATE_NOOP("ShareSheet", "Save the picture and open it in your picture viewer")), [this] { _actions.openInViewer(); }, {} },
    };
    // Only what the portal offers.
    if (_actions.canEmail())
        _buttons.push_back({ buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "Send by &e-mail")),
            shown(QT_TRANSLATE_NOOP("ShareSheet", "Write an e-mail with the picture attached and the message and the link in it")), [this] { _actions.sendByEmail(); }, {} });
    if (_actions.canOpenWith())
        _buttons.push_back({ buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "Open &with…")),
            shown(QT_TRANSLATE_NOOP("ShareSheet", "Choose a program to send or edit the picture with, such as a chat")), [this] { _actions.openWithChosen(); }, {} });
    // Has to stay the last button: parts() marks the last one by its position. It calls close()
    // rather than the actions' cancel(), which would leave the sheet up.
    _buttons.push_back({ buttonWord(QT_TRANSLATE_NOOP("ShareSheet", "Cancel")), shown(QT_TRANSLATE_NOOP("ShareSheet", "Close the share sheet and go back to your result")), [this] { close(); }, {} });
    // A new status has a new height and shifts what stands above it, so the layout is redone
    // before the owner hears of it. The callback is called unchecked, so the constructor needs one
    // that is set.
    _actions.setStatusChanged([this] {
        layout();
        _changed();
    });
}

void WindowSheet::resize(QSizeF size)
{
    _size = size;
    layout();
}

void WindowSheet::layout()
{
    const double w = _size.width();
    const double h = _size.height();
    const double side = std::min(w, h);
    // A 360 by 800 display gives 360 / 26 = 13.8, raised to 14; the upper limit of 24 is reached
    // at a shorter side of 624. The padding there is 360 / 24 = 15, and the panel starts at 32.
    _textSize = std::clamp(side / 26, MIN_TEXT_SIZE, MAX_TEXT_SIZE);
    const double pad = std::max(12.0, side / 24);
    // A sheet over the display from near its top: the display stays in sight above it.
    _panel = QRectF(0, std::min(h * 0.04, 40.0), w, h - std::min(h * 0.04, 40.0));
    const double inner = w - 2 * pad;
    const QFont title = textFont(_textSize * 1.3, true);
    const QFont body = textFont(_textSize);

    double y = _panel.top() + pad;
    _title = QRectF(pad, y, inner, QFontMetricsF(title).height());
    y = _title.bottom() + pad / 2;

    const double buttonHeight = std::max(MIN_BUTTON_HEIGHT, _textSize * 2.6);
    const double gap = pad / 2;
    // The rectangle is one row at the panel's bottom edge. The answer is taken as the buttons'
    // upper edge, and the texts are stacked upwards from it.
    const double buttonsTop = layoutPanelButtons(_buttons, QRectF(pad, _panel.bottom() - pad - buttonHeight, inner, buttonHeight), gap, _textSize);

    // From the buttons upwards: what the last action did, the link, the message; the picture
    // takes what room is left.
    double bottom = buttonsTop - gap;
    const double statusHeight = wrappedHeight(_actions.status(), body, inner);
    _status = QRectF(pad, bottom - statusHeight, inner, statusHeight);
    // Without a status no gap is taken either, so the link sits directly above the buttons' gap.
    bottom = statusHeight > 0 ? _status.top() - gap : bottom;
    const double linkHeight = wrappedHeight(_actions.content().link, body, inner);
    _link = QRectF(pad, bottom - linkHeight, inner, linkHeight);
    bottom = _link.top() - gap / 2;
    // The message gets at most a third of the room between title and link, so a long one cannot
    // crowd out the picture: with 300 units left it stops at 100, and draw() clips the rest.
    const double messageHeight = std::min(wrappedHeight(_actions.content().message, body, inner), (bottom - y) / 3);
    _message = QRectF(pad, bottom - messageHeight, inner, messageHeight);
    bottom = _message.top() - gap;

    // A null picture counts as a square, since a zero size has no proportions to keep.
    const QSizeF pictureSize = _actions.content().picture.isNull() ? QSizeF(1, 1) : _actions.content().picture.deviceIndependentSize();
    // Long texts on a low display can use up all the height; the room then is zero, not negative.
    const QSizeF room(inner, std::max(0.0, bottom - y));
    // A 360 by 640 picture in a room of 330 by 400 becomes 225 by 400, with 52.5 units free on
    // either side.
    const QSizeF fitted = pictureSize.scaled(room, Qt::KeepAspectRatio);
    _picture = QRectF(pad + (inner - fitted.width()) / 2, y + (room.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

void WindowSheet::draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), _size), SCRIM);
    QPainterPath panel;
    const double radius = std::min(_panel.width(), _panel.height()) / 24;
    // The shape runs one radius past the display's lower edge, so only the upper corners look
    // round. A panel 360 wide and 768 high has a radius of 15.
    panel.addRoundedRect(_panel.adjusted(0, 0, 0, radius), radius, radius);
    painter.fillPath(panel, PANEL);

    painter.setPen(TEXT);
    painter.setFont(textFont(_textSize * 1.3, true));
    painter.drawText(_title, Qt::AlignLeft | Qt::AlignVCenter, _actions.content().title);

    // What nothing covers in the screenshot shows as the app's own screen shows it: dark.
    painter.fillRect(_picture, PICTURE_GROUND);
    painter.drawImage(_picture, _actions.content().picture);

    painter.setFont(textFont(_textSize));
    // An inner save, so that the clip ends with the message and does not cut off the link and
    // status drawn next.
    painter.save();
    painter.setClipRect(_message);
    painter.drawText(_message, TEXT_FLAGS, _actions.content().message);
    painter.restore();
    painter.setPen(QUIET_TEXT);
    painter.drawText(_link, TEXT_FLAGS, _actions.content().link);
    painter.setPen(_actions.failed() ? FAILURE : TEXT);
    painter.drawText(_status, TEXT_FLAGS, _actions.status());

    drawPanelButtons(painter, _buttons, _textSize);
    painter.restore();
}

void WindowSheet::press(QPointF at)
{
    // Once closed the buttons keep their rectangles, so a late press would otherwise still save or
    // copy.
    if (_closed)
        return;
    if (const PanelButton* button = panelButtonAt(_buttons, at))
        button->action();
}

void WindowSheet::close()
{
    if (_closed)
        return;
    _actions.cancel();
    // Set before the callback, so the owner already finds the sheet closed; the check above keeps
    // the cancel trace to one line.
    _closed = true;
    _changed();
}

// Describes the sheet with the rectangles of the last layout, so it matches what draw() paints.
// The status is listed only when it has text.
std::vector<WindowSheet::Part> WindowSheet::parts() const
{
    const ShareSheetContent& content = _actions.content();
    std::vector<Part> list;
    list.push_back({ PartRole::Sheet, content.title, {}, _panel });
    list.push_back({ PartRole::Picture, content.pictureName, {}, _picture });
    list.push_back({ PartRole::Text, content.message, {}, _message });
    list.push_back({ PartRole::Text, content.link, {}, _link });
    if (!_actions.status().isEmpty())
        list.push_back({ PartRole::Status, _actions.status(), {}, _status });
    // Has to be a reference: the last button is found by comparing addresses, and a copy's address
    // would never match.
    for (const PanelButton& button : _buttons)
        list.push_back({ PartRole::Button, button.name, button.description, button.rect, &button == &_buttons.back() });
    return list;
}

QRectF WindowSheet::buttonRect(const QString& name) const
{
    // `name` is the word as shown: translated and without its keyboard mark.
    return panelButtonRect(_buttons, name);
}

}
