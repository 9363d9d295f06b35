#pragma once

// What the panels the window draws over the display (the share sheet, the picker's gallery) have
// in common: their face and a row of buttons, each at least a finger high, drawn, found under a
// press and found by name.

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace qtplatform {

struct PanelButton {
    QString name;
    QString description; // what it does, for a screen reader
    std::function<void()> action;
    QRectF rect; // on the display
};

// The bundled face at `size` pixels.
QFont panelFont(double size, bool bold = false);

// Lays the buttons out in rows `gap` apart, the last across `row` and any others above it: each as
// wide as its word needs at `textSize` (in any language, with any number of buttons), as many to a
// row as fit, in reading order, each row's spare width shared out among its buttons; a word wider
// than a whole row breaks inside its button. Answers the top of the first row.
double layoutPanelButtons(std::vector<PanelButton>& buttons, const QRectF& row, double gap, double textSize);
void drawPanelButtons(QPainter& painter, const std::vector<PanelButton>& buttons, double textSize);
// The button under `at`, or null.
const PanelButton* panelButtonAt(const std::vector<PanelButton>& buttons, QPointF at);
// Where the button named `name` lies; an empty rectangle for another name.
QRectF panelButtonRect(const std::vector<PanelButton>& buttons, const QString& name);

}
