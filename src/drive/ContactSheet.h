#pragma once

// The tour's sheets: labelled cells in rows, on the sheets' dark ground, each label under its cell
// in the labels' face. A caller draws each cell's picture into pictureArea() as it sees fit.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstddef>

namespace host {

class ContactSheet {
public:
    ContactSheet(size_t count, int columns, int cellWidth, int cellHeight);

    // Where cell `i`'s picture goes: the cell less 4 pixels at each edge.
    QRect pictureArea(size_t i) const;
    void label(size_t i, const QString& title);
    QPainter& painter() { return _painter; }
    // The sheet drawn; nothing is drawn after.
    QImage finish();

private:
    QRect cell(size_t i) const;

    int _columns;
    int _cellWidth;
    int _cellHeight;
    QImage _sheet;
    QPainter _painter;
};

}
