// The gallery over the display.
//   [layout]    sizes from the display's shorter side, the grid between the title and the buttons
//   [drawing]   the panel, the title, the thumbnails clipped to the grid, where the grid is, the buttons
//   [input]     presses, drags, the wheel, revealing a thumbnail, closing
//   [parts]     what the accessibility layer reads
#include "platform/qt/picker/WindowGallery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qtplatform {

namespace {

// Sizes in display units. Thumbnails are at least a finger wide; buttons a finger high.
constexpr double MIN_BUTTON_HEIGHT = 48;
// The text is a 26th of the display's shorter side, held between these two.
constexpr double MIN_TEXT_SIZE = 14;
constexpr double MAX_TEXT_SIZE = 24;
constexpr double SMALLEST_CELL = 96;
// Kept even on a narrow display, where cells then become smaller than SMALLEST_CELL.
constexpr int FEWEST_COLUMNS = 3;
// A press that moves less than this is a tap; more, and it drags the grid.
constexpr double TAP_SLOP = 10;
// Thumbnails decoded ahead of the ones on view, in screens of them, above and below.
constexpr int SCREENS_AHEAD = 1;

const QColor PANEL(20, 22, 30);
const QColor TEXT(236, 238, 245);
const QColor QUIET_TEXT(170, 180, 200);
const QColor PLACEHOLDER(44, 48, 62);

// Looks up text marked with QT_TRANSLATE_NOOP; the context "Gallery" has to be the same in both
// places or the translation is not found.
QString shown(const char* text)
{
    return QCoreApplication::translate("Gallery", text);
}

QFont textFont(double size, bool bold = false)
{
    return panelFont(size, bold);
}

}

// The thumbnails' paths are read from _listing, not from the moved-from parameter, so _listing has
// to be declared before _thumbnails in the class.
WindowGallery::WindowGallery(GalleryListing listing, ThumbnailDecode decode, Choices choices, std::function<void()> changed, std::function<void()> repaint)
    : _listing(std::move(listing))
    , _thumbnails(
          [this] {
              std::vector<std::string> paths;
              // One path per picture in the listing's order, so a picture's index is also its
              // thumbnail's index everywhere below.
              for (const GalleryPicture& picture : _listing.pictures)
                  paths.push_back(QFile::encodeName(picture.path).toStdString());
              return paths;
          }(),
          std::move(decode), [this] { _repaint(); })
    , _choices(std::move(choices))
    , _changed(std::move(changed))
    , _repaint(std::move(repaint))
{
    // The rectangles stay empty until layout() places them. The actions capture `this`, so the
    // gallery must stay at one address. Cancel stays last, because parts() marks the last button.
    _buttons = {
        { shown(QT_TRANSLATE_NOOP("Gallery", "Other files…")), shown(QT_TRANSLATE_NOOP("Gallery", "Choose a picture from all your files")),
            [this] { finish(_choices.otherFiles); }, {} },
        { shown(QT_TRANSLATE_NOOP("Gallery", "Cancel")), shown(QT_TRANSLATE_NOOP("Gallery", "Close the gallery without choosing a picture")),
            [this] { close(); }, {} },
    };
}

// [layout]

void WindowGallery::resize(QSizeF size, double pixelRatio)
{
    _size = size;
    _pixelRatio = std::max(1.0, pixelRatio);
    layout();
}

// The title is placed from the top and the buttons from the bottom, and the grid gets what is left
// between them, down to a height of zero.
void WindowGallery::layout()
{
    const double w = _size.width();
    const double h = _size.height();
    const double side = std::min(w, h);
    _textSize = std::clamp(side / 26, MIN_TEXT_SIZE, MAX_TEXT_SIZE);
    const double pad = std::max(12.0, side / 24);
    const double inner = std::max(1.0, w - 2 * pad);
    _title = QRectF(pad, pad, inner, QFontMetricsF(textFont(_textSize * 1.3, true)).height());

    const double buttonHeight = std::max(MIN_BUTTON_HEIGHT, _textSize * 2.6);
    const double gap = pad / 2;
    const double buttonsTop = layoutPanelButtons(_buttons, QRectF(pad, h - pad - buttonHeight, inner, buttonHeight), gap, _textSize);

    const double gridTop = _title.bottom() + gap;
    _grid = QRectF(pad, gridTop, inner, std::max(0.0, buttonsTop - gap - gridTop));
    _gap = std::max(2.0, side / 120);
    // The last column has no gap after it, so one gap is added to the width before dividing. On a
    // display 390 wide and taller than that, inner is 357.5 and the gap 3.25: 360.75 / 99.25 gives
    // 3 columns, and each cell is (357.5 - 6.5) / 3 = 117 wide.
    _columns = std::max(FEWEST_COLUMNS, int((inner + _gap) / (SMALLEST_CELL + _gap)));
    _cell = (inner - _gap * double(_columns - 1)) / double(_columns);
    _empty = QRectF(_grid.left(), _grid.top(), _grid.width(), _grid.height() / 2);
    // A new size changes the columns and so the content's height; this brings the old scroll back
    // into range and asks for thumbnails at the new cell size.
    setScroll(_scroll);
}

void WindowGallery::setScroll(double scroll)
{
    // Rounded up so that a part-filled last row counts: 10 pictures in 3 columns make 4 rows.
    const int rows = (int(_listing.pictures.size()) + _columns - 1) / _columns;
    _content = rows > 0 ? rows * (_cell + _gap) - _gap : 0;
    // The inner max keeps the upper bound from going below zero when everything fits, as
    // std::clamp needs its bounds in order.
    _scroll = std::clamp(scroll, 0.0, std::max(0.0, _content - _grid.height()));
    askForThumbnails();
}

void WindowGallery::askForThumbnails()
{
    // A very narrow display can leave no width for the cells once the gaps are taken off, and the
    // row height below is a divisor.
    if (_cell <= 0)
        return;
    // The rows on view first, then a screen below and one above: where a drag goes next.
    const double row = _cell + _gap;
    const int first = int(std::floor(_scroll / row));
    // One row more than fits, since a scrolled grid can cut a row at both its top and its bottom.
    const int shownRows = int(std::ceil(_grid.height() / row)) + 1;
    const int count = int(_listing.pictures.size());
    std::vector<int> wanted;
    auto addRows = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            for (int c = 0; c < _columns; ++c) {
                const int index = r * _columns + c;
                if (r >= 0 && index < count)
                    wanted.push_back(index);
            }
        }
    };
    addRows(first, first + shownRows);
    addRows(first + shownRows, first + shownRows * (1 + SCREENS_AHEAD));
    // With rows of 120.25, a grid 500 high and a scroll of 300, first is 2 and shownRows 6: rows 2
    // to 7 are asked for, then 8 to 13, then 0 and 1, the negative rows being skipped.
    addRows(first - shownRows * SCREENS_AHEAD, first);
    // In device pixels, rounded up: a cell of 117 at a ratio of 3 asks for 351.
    _thumbnails.want(wanted, int(std::ceil(_cell * _pixelRatio)));
}

QRectF WindowGallery::thumbnailRect(int picture) const
{
    const int row = picture / _columns;
    const int column = picture % _columns;
    // In display coordinates with the scroll taken off, so the rectangle of a picture out of view
    // lies outside the grid.
    return QRectF(_grid.left() + column * (_cell + _gap), _grid.top() + row * (_cell + _gap) - _scroll, _cell, _cell);
}

// [drawing]

void WindowGallery::draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), _size), PANEL);
    painter.setPen(TEXT);
    painter.setFont(textFont(_textSize * 1.3, true));
    painter.drawText(_title, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("FileDialogCameraRoll", "Choose a picture"));

    if (_listing.pictures.empty()) {
        painter.setPen(QUIET_TEXT);
        painter.setFont(textFont(_textSize));
        painter.drawText(_empty, Qt::TextWordWrap | Qt::AlignCenter, emptyWords());
    }
    painter.save();
    // The clip sits in a save of its own, so that it ends before the scroll bar and the buttons,
    // which lie outside the grid.
    painter.setClipRect(_grid);
    for (int i = 0; i < int(_listing.pictures.size()); ++i) {
        if (thumbnailRect(i).intersects(_grid))
            drawThumbnail(painter, i);
    }
    painter.restore();
    drawScrollBar(painter);

    drawPanelButtons(painter, _buttons, _textSize);
    painter.restore();
}

void WindowGallery::drawThumbnail(QPainter& painter, int picture) const
{
    const QRectF rect = thumbnailRect(picture);
    if (const QImage* image = _thumbnails.image(picture)) {
        painter.drawImage(rect, *image);
        return;
    }
    painter.fillRect(rect, PLACEHOLDER);
    // A picture that cannot be shown is still there to pick: its name says which it is.
    if (_thumbnails.failed(picture)) {
        painter.setPen(QUIET_TEXT);
        painter.setFont(textFont(MIN_TEXT_SIZE * 0.85));
        painter.drawText(rect.adjusted(4, 4, -4, -4), Qt::TextWrapAnywhere | Qt::AlignCenter, _listing.pictures[size_t(picture)].name);
    }
}

void WindowGallery::drawScrollBar(QPainter& painter) const
{
    // Where the grid is in its pictures, in the margin at its right, while there are more than it
    // holds.
    if (_content <= _grid.height() || _grid.height() <= 0)
        return;
    // The bar is to the grid as the grid is to the content. A grid of 500 over a content of 2000
    // gives a length of 125, and at the furthest scroll, 1500, the bar starts 375 down and ends
    // level with the grid.
    const double length = std::max(24.0, _grid.height() * _grid.height() / _content);
    const double top = _grid.top() + (_grid.height() - length) * _scroll / (_content - _grid.height());
    const double width = std::max(2.0, (_size.width() - _grid.right()) / 4);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(_grid.right() + width, top, width, length), width / 2, width / 2);
    painter.fillPath(bar, QUIET_TEXT);
}

QString WindowGallery::emptyWords() const
{
    if (_listing.folder.isEmpty())
        return shown(QT_TRANSLATE_NOOP("Gallery", "There is no pictures folder here (%1).")).arg(_listing.why);
    return shown(QT_TRANSLATE_NOOP("Gallery", "There are no pictures in %1 yet.")).arg(_listing.folder);
}

// [input]

void WindowGallery::pointerDown(QPointF at)
{
    _down = at;
    _scrollAtDown = _scroll;
    _dragging = false;
}

void WindowGallery::pointerMoved(QPointF at)
{
    // Moves without a press, such as a hovering mouse, are ignored.
    if (!_down || _closed)
        return;
    const double moved = at.y() - _down->y();
    // Once a drag has begun it stays one, even if the pointer returns to where it started, so its
    // release is not taken for a tap.
    if (!_dragging && std::abs(moved) < TAP_SLOP && std::abs(at.x() - _down->x()) < TAP_SLOP)
        return;
    // Only a drag that began on the grid scrolls it; one from a button just stops being a tap.
    _dragging = true;
    if (!_grid.contains(*_down))
        return;
    const double before = _scroll;
    // Counted from the scroll at the press and not from the last move, so repeated moves do not
    // add up: pressed at a scroll of 100 and moved 40 up, the grid stands at 140.
    setScroll(_scrollAtDown - moved);
    if (_scroll != before)
        _changed();
}

void WindowGallery::pointerUp(QPointF at)
{
    const bool tapped = _down && !_dragging;
    // The press is forgotten before tap() runs, since that can call out to the owner's callbacks.
    _down.reset();
    _dragging = false;
    if (tapped)
        tap(at);
}

void WindowGallery::tap(QPointF at)
{
    if (_closed)
        return;
    // The grid is checked first because thumbnails scrolled out of it still have rectangles, which
    // may lie under the title or the buttons. A tap in a gap between cells does nothing.
    if (_grid.contains(at)) {
        if (const int picture = pictureAt(at); picture >= 0)
            pick(picture);
        return;
    }
    if (const PanelButton* button = panelButtonAt(_buttons, at))
        button->action();
}

void WindowGallery::scrollBy(double units)
{
    const double before = _scroll;
    setScroll(_scroll + units);
    if (_scroll != before)
        _changed();
}

QRectF WindowGallery::reveal(int picture)
{
    if (picture < 0 || picture >= int(_listing.pictures.size()))
        return {};
    // Scrolls by the least that brings the thumbnail in: with the grid from 60 to 560, one from
    // 520 to 637 moves it by 77.
    const QRectF rect = thumbnailRect(picture);
    if (rect.top() < _grid.top())
        scrollBy(rect.top() - _grid.top());
    else if (rect.bottom() > _grid.bottom())
        scrollBy(rect.bottom() - _grid.bottom());
    // Worked out again, since the scroll may have changed or been stopped at its limit.
    return thumbnailRect(picture);
}

int WindowGallery::pictureAt(QPointF at) const
{
    for (int i = 0; i < int(_listing.pictures.size()); ++i) {
        if (thumbnailRect(i).contains(at))
            return i;
    }
    return -1;
}

void WindowGallery::pick(int picture)
{
    // The path is copied into the action, so it does not depend on the listing once _changed() has
    // run.
    const QString path = _listing.pictures[size_t(picture)].path;
    finish([this, path] {
        if (_choices.picked)
            _choices.picked(path);
    });
}

void WindowGallery::finish(std::function<void()> then)
{
    if (_closed)
        return;
    // Set before either callback, so a call back into finish() returns at once and only the first
    // choice counts.
    _closed = true;
    _changed();
    // The choice may open the system's chooser or place a picture: the gallery is closed first.
    if (then)
        then();
}

void WindowGallery::close()
{
    finish(nullptr);
}

// [parts]

std::vector<WindowGallery::Part> WindowGallery::parts() const
{
    std::vector<Part> list;
    list.push_back({ PartRole::Gallery, QCoreApplication::translate("FileDialogCameraRoll", "Choose a picture"), {}, QRectF(QPointF(0, 0), _size) });
    if (_listing.pictures.empty())
        list.push_back({ PartRole::Text, emptyWords(), {}, _empty });
    const QString does = shown(QT_TRANSLATE_NOOP("Gallery", "Place this picture"));
    // Thumbnails out of view are listed too, with rectangles beyond the grid; the index that goes
    // with each is the one reveal() takes.
    for (int i = 0; i < int(_listing.pictures.size()); ++i)
        list.push_back({ PartRole::Thumbnail, _listing.pictures[size_t(i)].name, does, thumbnailRect(i), false, i });
    // Taken by reference, because the last button is recognised by its address and a copy would
    // never match.
    for (const PanelButton& button : _buttons)
        list.push_back({ PartRole::Button, button.name, button.description, button.rect, &button == &_buttons.back() });
    return list;
}

QRectF WindowGallery::buttonRect(const QString& name) const
{
    return panelButtonRect(_buttons, name);
}

}
