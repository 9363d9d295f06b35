/*
 * Measures button words to share them out into rows, then paints the buttons and looks them up by
 * point or by name. The rectangles the layout stores in the buttons are what the other functions
 * read, so layout comes first and must run again when names, row or text size change. Drawing
 * needs the text size given to the layout, or words may no longer fit.
 */
#include "platform/qt/services/PanelButtons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qtplatform {

namespace {

const QColor BUTTON(70, 90, 160);
const QColor BUTTON_TEXT(236, 238, 245);

}

QFont panelFont(double size, bool bold)
{
    QFont font("DejaVu Sans");
    // Qt refuses a pixel size of zero or less, hence the floor of 1; fractions are cut, so 15.9
    // gives 15.
    font.setPixelSize(std::max(1, int(size)));
    font.setBold(bold);
    return font;
}

double layoutPanelButtons(std::vector<PanelButton>& buttons, const QRectF& row, double gap, double textSize)
{
    if (buttons.empty())
        return row.top();
    const QFontMetricsF metrics(panelFont(textSize, true));
    std::vector<double> needs;
    // One text size of padding on each side of the word, capped at the row's width so that no
    // spare below is negative.
    for (const PanelButton& button : buttons)
        needs.push_back(std::min(row.width(), metrics.horizontalAdvance(button.name) + 2 * textSize));
    // Greedy, in reading order: a row takes buttons while their words and the gaps fit.
    std::vector<std::pair<size_t, size_t>> rows; // [first, last) of each row
    for (size_t first = 0; first < buttons.size();) {
        size_t last = first + 1;
        double used = needs[first];
        while (last < buttons.size() && used + gap + needs[last] <= row.width())
            used += gap + needs[last++];
        rows.push_back({ first, last });
        first = last;
    }
    // Rows stack upwards from `row`: with height 40 and gap 10, three rows start 100 above it. The
    // early return for no buttons keeps this unsigned subtraction from wrapping.
    const double top = row.top() - double(rows.size() - 1) * (row.height() + gap);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto [first, last] = rows[r];
        double used = gap * double(last - first - 1);
        for (size_t i = first; i < last; ++i)
            used += needs[i];
        // In a row 300 wide with gap 10, needs of 80 and 100 use 190, so each button gains 55: 135
        // + 10 + 155 fills it.
        const double spare = (row.width() - used) / double(last - first);
        double x = row.left();
        const double y = top + double(r) * (row.height() + gap);
        for (size_t i = first; i < last; ++i) {
            buttons[i].rect = QRectF(x, y, needs[i] + spare, row.height());
            x += needs[i] + spare + gap;
        }
    }
    return top;
}

void drawPanelButtons(QPainter& painter, const std::vector<PanelButton>& buttons, double textSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(panelFont(textSize, true));
    for (const PanelButton& button : buttons) {
        QPainterPath shape;
        shape.addRoundedRect(button.rect, button.rect.height() / 4, button.rect.height() / 4);
        painter.fillPath(shape, BUTTON);
        painter.setPen(BUTTON_TEXT);
        painter.drawText(button.rect, Qt::AlignCenter | Qt::TextWordWrap, button.name);
    }
    painter.restore();
}

const PanelButton* panelButtonAt(const std::vector<PanelButton>& buttons, QPointF at)
{
    // A press in a gap finds nothing. The pointer is into the caller's vector and lasts only until
    // that reallocates.
    for (const PanelButton& button : buttons) {
        if (button.rect.contains(at))
            return &button;
    }
    return nullptr;
}

QRectF panelButtonRect(const std::vector<PanelButton>& buttons, const QString& name)
{
    for (const PanelButton& button : buttons) {
        if (button.name == name)
            return button.rect;
    }
    return {};
}

}
