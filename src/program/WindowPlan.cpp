/*
 * Works out the window's size, minimum size and mode from the room on the screen, without touching
 * any window; StageWindow::fitToScreen applies the result.
 */
#include "program/WindowPlan.h"

#include <algorithm>

namespace program {

namespace {

// The largest width x height with the stage's shape within `maxWidth` x `maxHeight`.
void fitStage(int maxWidth, int maxHeight, int& width, int& height)
{
    // Compares the two shapes by cross-multiplying, in long long so the products cannot overflow
    // an int. With a 2 x 3 stage in 400 x 900, 1200 <= 1800, so the width limits and the result is
    // 400 x 600.
    if (static_cast<long long>(maxWidth) * STAGE_HEIGHT <= static_cast<long long>(maxHeight) * STAGE_WIDTH) {
        width = maxWidth;
        height = std::max(1, static_cast<int>(static_cast<long long>(maxWidth) * STAGE_HEIGHT / STAGE_WIDTH));
    } else {
        height = maxHeight;
        width = std::max(1, static_cast<int>(static_cast<long long>(maxHeight) * STAGE_WIDTH / STAGE_HEIGHT));
    }
}

}

WindowPlan planWindow(int availableWidth, int availableHeight, int preferredWidth, int preferredHeight, bool fullScreenAsked)
{
    WindowPlan plan;
    availableWidth = std::max(1, availableWidth);
    availableHeight = std::max(1, availableHeight);
    if (MINIMUM_WIDTH <= availableWidth && MINIMUM_HEIGHT <= availableHeight) {
        plan.minimumWidth = MINIMUM_WIDTH;
        plan.minimumHeight = MINIMUM_HEIGHT;
    } else {
        fitStage(std::min(MINIMUM_WIDTH, availableWidth), std::min(MINIMUM_HEIGHT, availableHeight),
            plan.minimumWidth, plan.minimumHeight);
    }
    plan.fullScreen = fullScreenAsked;
    // The shorter side decides, so turning the screen does not change the answer.
    if (std::min(availableWidth, availableHeight) <= PHONE_MAX_WIDTH) {
        plan.phone = true;
        plan.width = availableWidth;
        plan.height = availableHeight;
        return plan;
    }
    if (preferredWidth <= availableWidth && preferredHeight <= availableHeight) {
        plan.width = preferredWidth;
        plan.height = preferredHeight;
    } else {
        fitStage(availableWidth, availableHeight, plan.width, plan.height);
    }
    // The minimum never exceeds the available room, so raising a side to it still fits the screen,
    // though the stage's shape may be lost.
    plan.width = std::max(plan.width, plan.minimumWidth);
    plan.height = std::max(plan.height, plan.minimumHeight);
    return plan;
}

}
