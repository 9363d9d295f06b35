/*
 * Tests the simulated camera roll, a picker that tests open with browseForImage() and answer with
 * a simulated select, cancel or error. The fixture subscribes to both notices under its own
 * address and records what arrives, so each test can compare the answer's return value with the
 * notices it caused. Rules common to the three answers run as parameterised tests; counting,
 * repeated subscription and re-entry have tests of their own.
 */
#include "platform/sim/ScriptedCameraRoll.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pictures::test {
namespace {

    using sim::ScriptedCameraRoll;

    class ScriptedCameraRollTest : public testing::Test {
    protected:
        void SetUp() override
        {
            roll.subscribeSelected(this, [this](const platform::PickedFile& file) { picked.push_back(file); });
            roll.subscribeError(this, [this] { ++errors; });
        }

        ScriptedCameraRoll roll;
        std::vector<platform::PickedFile> picked;
        int errors = 0;
    };

    // Every answer needs an open picker.

    struct AnswerCase {
        const char* name;
        std::function<bool(ScriptedCameraRoll&)> answer;
        size_t picks;
        int errors;
    };

    class ScriptedAnswer : public ScriptedCameraRollTest, public testing::WithParamInterface<AnswerCase> { };

    TEST_P(ScriptedAnswer, IsRefusedWhileThePickerIsClosed)
    {
        EXPECT_FALSE(GetParam().answer(roll));
        EXPECT_TRUE(picked.empty());
        EXPECT_EQ(errors, 0);
    }

    // The repeated answer at the end is refused because the first one closed the picker: one
    // browse takes one answer.
    TEST_P(ScriptedAnswer, ClosesAnOpenPickerWithItsNotice)
    {
        roll.browseForImage();
        EXPECT_TRUE(roll.isOpen());
        EXPECT_TRUE(GetParam().answer(roll));
        EXPECT_FALSE(roll.isOpen());
        EXPECT_EQ(picked.size(), GetParam().picks);
        EXPECT_EQ(errors, GetParam().errors);
        EXPECT_FALSE(GetParam().answer(roll));
    }

    INSTANTIATE_TEST_SUITE_P(Answers, ScriptedAnswer,
        testing::Values(AnswerCase { "Select", [](ScriptedCameraRoll& r) { return r.simulateSelect("/photos/a.jpg", true); }, 1, 0 },
            AnswerCase { "Cancel", [](ScriptedCameraRoll& r) { return r.simulateCancel(); }, 0, 0 },
            AnswerCase { "Error", [](ScriptedCameraRoll& r) { return r.simulateError(); }, 0, 1 }),
        [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

    class ScriptedSelect : public ScriptedCameraRollTest, public testing::WithParamInterface<bool> { };

    // The flag given to the simulated selection must come out unchanged in the picked file, and
    // the space in the name must survive too.
    TEST_P(ScriptedSelect, HandsOnThePathAndHowItsDataArrive)
    {
        roll.browseForImage();
        ASSERT_TRUE(roll.simulateSelect("/photos/face one.png", GetParam()));
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0].path, "/photos/face one.png");
        EXPECT_EQ(picked[0].async, GetParam());
    }

    INSTANTIATE_TEST_SUITE_P(Arrival, ScriptedSelect, testing::Bool());

    // The second browse comes while the picker is already open and still counts, so three calls
    // and one cancel give 3.
    TEST_F(ScriptedCameraRollTest, CountsEveryBrowse)
    {
        EXPECT_EQ(roll.opens(), 0);
        roll.browseForImage();
        roll.browseForImage();
        roll.simulateCancel();
        roll.browseForImage();
        EXPECT_EQ(roll.opens(), 3);
        EXPECT_TRUE(roll.isOpen());
    }

    // Subscriptions are keyed by owner address and the first handler stays, so second remains 0.
    // The error list reaches 2 because &other is a different owner.
    TEST_F(ScriptedCameraRollTest, ASecondSubscriptionBySameOwnerChangesNothing)
    {
        int second = 0;
        roll.subscribeSelected(this, [&second](const platform::PickedFile&) { ++second; });
        roll.subscribeError(this, [&second] { ++second; });
        int other = 0;
        roll.subscribeError(&other, [&other] { ++other; });
        EXPECT_EQ(roll.selectedSubscribers(), 1u);
        EXPECT_EQ(roll.errorSubscribers(), 2u);
        roll.browseForImage();
        roll.simulateSelect("/a.jpg", false);
        roll.browseForImage();
        roll.simulateError();
        EXPECT_EQ(picked.size(), 1u);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(other, 1);
    }

    // The handler reopens the picker and adds a subscriber during delivery. The first selection
    // counts 1, since the new subscriber does not hear the notice under way, and the picker stays
    // open after it. The second selection reaches both handlers, making 3; subscribing &again once
    // more then adds nothing.
    TEST_F(ScriptedCameraRollTest, AHandlerMayBrowseAgain)
    {
        ScriptedCameraRoll again;
        int notices = 0;
        again.subscribeSelected(&notices, [&](const platform::PickedFile&) {
            ++notices;
            again.browseForImage();
            again.subscribeSelected(&again, [&](const platform::PickedFile&) { ++notices; });
        });
        again.browseForImage();
        ASSERT_TRUE(again.simulateSelect("/a.jpg", false));
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(again.isOpen());
        ASSERT_TRUE(again.simulateSelect("/b.jpg", false));
        EXPECT_EQ(notices, 3);
    }

}
}
