#include "Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Replaying one run: SCANBOOTH_MONKEY_SEED=N runs only that seed (every test below then runs it),
// and SCANBOOTH_MONKEY_EVENTS=M stops it after M events, as a failure report suggests.

namespace {

using robustness::Monkey;

struct MonkeyPlan {
    std::vector<uint64_t> seeds;
    int eventsPerSeed;
};

std::optional<long long> fromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::atoll(text);
}

MonkeyPlan replayedOr(MonkeyPlan plan)
{
    if (auto seed = fromEnvironment("SCANBOOTH_MONKEY_SEED"))
        plan.seeds = { static_cast<uint64_t>(*seed) };
    if (auto events = fromEnvironment("SCANBOOTH_MONKEY_EVENTS"))
        plan.eventsPerSeed = static_cast<int>(*events);
    return plan;
}

// Every state a run must reach for its checks to mean something there.
const char* const STATES[] = { "gender screen", "entered", "live camera chosen", "picked picture placed", "scanning", "result" };

void runPlan(const MonkeyPlan& plan)
{
    int survived = 0;
    std::map<std::string, int> visits;
    for (uint64_t seed : plan.seeds) {
        Monkey monkey(seed);
        const auto outcome = monkey.run(plan.eventsPerSeed);
        survived += outcome.eventsRun;
        for (const auto& [state, count] : outcome.visits)
            visits[state] += count;
        EXPECT_TRUE(outcome.ok()) << outcome.failure;
    }
    std::cout << "[ monkey   ] " << survived << " events survived over " << plan.seeds.size() << " seeds; after each event the screen was in:";
    for (const auto& [state, count] : visits)
        std::cout << " " << state << " " << count << ";";
    std::cout << "\n";
    for (const char* state : STATES)
        EXPECT_TRUE(visits.contains(state)) << "the monkey never reached " << state;
}

TEST(Monkey, keepsEveryInvariantThroughTenThousandRandomEvents)
{
    runPlan(replayedOr({ { 1, 2, 3, 4, 5 }, 2000 }));
}

TEST(MonkeyLong, keepsEveryInvariantThroughAHundredThousandRandomEvents)
{
    runPlan(replayedOr({ { 101, 102, 103, 104, 105, 106, 107, 108, 109, 110 }, 10000 }));
}

}
