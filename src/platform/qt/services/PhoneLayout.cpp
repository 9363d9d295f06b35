/*
 * Tells phone-sized windows from larger ones by their shorter side and places dialogs accordingly.
 */
#include "platform/qt/services/PhoneLayout.h"

#include <algorithm>

namespace qtplatform {

bool phoneSized(const QSize& window)
{
    return std::min(window.width(), window.height()) <= PHONE_SHORT_SIDE_MAX;
}

QRect dialogPlacement(const QRect& window, const QRect& screen, const QSize& preferred)
{
    if (phoneSized(window.size()))
        return window;
    // Bounding by the screen first keeps each clamp's upper limit from falling below its lower
    // one, which std::clamp requires.
    const QSize size = preferred.boundedTo(screen.size());
    const int left = window.x() + (window.width() - size.width()) / 2;
    const int top = window.y() + (window.height() - size.height()) / 2;
    return { std::clamp(left, screen.x(), screen.x() + screen.width() - size.width()),
        std::clamp(top, screen.y(), screen.y() + screen.height() - size.height()), size.width(), size.height() };
}

}
