// Activations from the session bus are answered at most once a second, on a clock the test
// advances: the first at once, and of a run within the second only the latest, once it is over.

#include "platform/qt/shell/ActivationPace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qtplatform::ActivationPace;

// What happens at a moment: an activation arrives, or the caller's timer for the held one fires.
struct Step {
    int64_t atMs;
    bool arrives; // false: the release timer
    bool answered;
};

struct PaceCase {
    const char* what;
    std::vector<Step> steps;
};

const PaceCase PACE_CASES[] = {
    { "one alone", { { 0, true, true } } },
    { "two a second apart", { { 0, true, true }, { 1000, true, true } } },
    { "a second comes soon: held, then answered when its second is over",
        { { 0, true, true }, { 10, true, false }, { 999, false, false }, { 1000, false, true }, { 1001, false, false } } },
    { "a flood: the first at once, the latest once the second is over",
        { { 0, true, true }, { 1, true, false }, { 2, true, false }, { 500, true, false }, { 1000, false, true }, { 1001, true, false },
            { 2000, false, true } } },
    { "a late timer: the next arrival after the second goes at once and takes the held one with it",
        { { 0, true, true }, { 10, true, false }, { 1500, true, true }, { 1600, false, false } } },
    { "nothing held: the timer answers nothing", { { 0, true, true }, { 5000, false, false } } },
};

TEST(ActivationPace, answersAtMostOneActivationASecondAndTheLatestOfARun)
{
    for (const PaceCase& c : PACE_CASES) {
        SCOPED_TRACE(c.what);
        ActivationPace pace;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(std::to_string(step.atMs) + (step.arrives ? " ms: arrives" : " ms: release"));
            EXPECT_EQ(step.arrives ? pace.arrive(step.atMs) : pace.release(step.atMs), step.answered);
        }
    }
}

TEST(ActivationPace, saysWhenTheHeldActivationIsDue)
{
    ActivationPace pace;
    EXPECT_FALSE(pace.heldUntil());
    pace.arrive(100);
    EXPECT_FALSE(pace.heldUntil());
    pace.arrive(300);
    EXPECT_EQ(pace.heldUntil(), 1100);
    pace.release(1100);
    EXPECT_FALSE(pace.heldUntil());
}

}
