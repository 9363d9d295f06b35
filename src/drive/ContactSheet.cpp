/*
 * Lays equal cells out row by row on one image, with a label strip under each. One painter stays
 * open on it from construction until finish(), so drawing belongs between the two.
 */
#include "drive/ContactSheet.h"

#include <QColor>
#include <QFont>

namespace host {

namespace {

    constexpr int LABEL_HEIGHT = 28;

}

// Rows round up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. `columns` divides, so it must not
// be zero.
ContactSheet::ContactSheet(size_t count, int columns, int cellWidth, int cellHeight)
    : _columns(columns)
    , _cellWidth(cellWidth)
    , _cellHeight(cellHeight)
    , _sheet(columns * cellWidth, int((count + size_t(columns) - 1) / size_t(columns)) * (cellHeight + LABEL_HEIGHT), QImage::Format_ARGB32_Premultiplied)
{
    _sheet.fill(QColor(30, 30, 36));
    _painter.begin(&_sheet);
    _painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    _painter.setFont(font);
    _painter.setPen(Qt::white);
}

QRect ContactSheet::cell(size_t i) const
{
    // Counted from 0: with 3 columns, cell 4 lands in column 1, row 1.
    return QRect(int(i % size_t(_columns)) * _cellWidth, int(i / size_t(_columns)) * (_cellHeight + LABEL_HEIGHT), _cellWidth, _cellHeight);
}

QRect ContactSheet::pictureArea(size_t i) const { return cell(i).adjusted(4, 4, -4, -4); }

void ContactSheet::label(size_t i, const QString& title)
{
    const QRect c = cell(i);
    _painter.drawText(QRect(c.x(), c.y() + _cellHeight, _cellWidth, LABEL_HEIGHT), Qt::AlignCenter, title);
}

QImage ContactSheet::finish()
{
    // The painter releases the image before it is handed out.
    _painter.end();
    return _sheet;
}

}
