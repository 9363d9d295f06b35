#include "platform/qt/services/PanelButtons.h"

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
    font.setPixelSize(std::max(1, int(size)));
    font.setBold(bold);
    return font;
}

void layoutPanelButtons(std::vector<PanelButton>& buttons, const QRectF& row, double gap)
{
    if (buttons.empty())
        return;
    const double width = (row.width() - gap * double(buttons.size() - 1)) / double(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].rect = QRectF(row.left() + double(i) * (width + gap), row.top(), width, row.height());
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
        painter.drawText(button.rect, Qt::AlignCenter, button.name);
    }
    painter.restore();
}

const PanelButton* panelButtonAt(const std::vector<PanelButton>& buttons, QPointF at)
{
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
