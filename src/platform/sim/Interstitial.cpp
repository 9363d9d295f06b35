/*
 * Shows one card at a time over the display and closes it on request or by a timer. The optional
 * tag is the state that counts: presenting fills it, dismissing empties it, and drawing does
 * nothing without it.
 */
#include "platform/sim/Interstitial.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace sim {

namespace {

constexpr int INTERSTITIAL_MS = 5000;

}

Interstitial::Interstitial(platform::Timers& timers, std::function<void()> changed)
    : _timers(timers)
    , _changed(std::move(changed))
{
}

void Interstitial::present(const std::string& tag)
{
    _tag = tag;
    // Ends the older card's timer: with cards presented at 0 and 3000 ms, the second stays until
    // 8000 instead of closing at 5000.
    _card.renew();
    _changed();
    _timers.startFor(_card.token(), INTERSTITIAL_MS, [this] { dismiss(); });
}

bool Interstitial::dismiss()
{
    // A timer that fires after a press has closed the card ends here, so the callback does not run
    // twice for one closing.
    if (!_tag)
        return false;
    _tag.reset();
    _changed();
    return true;
}

void Interstitial::draw(QPainter& painter, int width, int height) const
{
    if (!_tag)
        return;
    const QRect area(0, 0, width, height);
    painter.fillRect(area, QColor(12, 16, 32, 235));
    QFont title("DejaVu Sans");
    title.setBold(true);
    // Text scales with the width down to a floor: 480 pixels give a title of 34, and widths under
    // 168 give 12.
    title.setPixelSize(std::max(12, area.width() / 14));
    painter.setFont(title);
    painter.setPen(Qt::white);
    QRect upper(0, area.height() / 3, area.width(), area.height() / 6);
    painter.drawText(upper, Qt::AlignCenter, "Advertisement");
    QFont label("DejaVu Sans");
    label.setPixelSize(std::max(10, area.width() / 22));
    painter.setFont(label);
    QRect middle(0, area.height() / 2, area.width(), area.height() / 10);
    painter.drawText(middle, Qt::AlignCenter, QString::fromStdString(*_tag));
    QRect lower(0, area.height() * 2 / 3, area.width(), area.height() / 10);
    painter.setPen(QColor(200, 210, 230));
    painter.drawText(lower, Qt::AlignCenter, "tap to close");
}

}
