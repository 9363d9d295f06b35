/*
 * Runs random events against the app from fixed seeds and fails when an invariant breaks or when
 * the runs together miss a screen state. The first two tests pass their plan through replayedOr,
 * where the environment can override it, then to runPlan, which makes a fresh Monkey for each seed
 * and sums the visits. The third drives one Monkey directly and samples the process's memory from
 * the callback that run makes after each surviving event.
 */
#include "Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

// An unset variable and one set to nothing both give nullopt, so the caller keeps its own default.
std::optional<long long> fromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::atoll(text);
}

// Each variable replaces its own half of the plan: with only the event count set to 50, a plan of
// five seeds still runs all five, 50 events each.
MonkeyPlan replayedOr(MonkeyPlan plan)
{
    if (auto seed = fromEnvironment("SCANBOOTH_MONKEY_SEED"))
        plan.seeds = { static_cast<uint64_t>(*seed) };
    if (auto events = fromEnvironment("SCANBOOTH_MONKEY_EVENTS"))
        plan.eventsPerSeed = static_cast<int>(*events);
    return plan;
}

// The kernel gives VmRSS in kB, hence the 1024; stoll skips the padding before the number and
// stops at the unit. Where the file or the line is absent the answer is -1.
long long residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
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
        // EXPECT rather than ASSERT, so a seed that breaks does not keep the later ones from
        // running.
        EXPECT_TRUE(outcome.ok()) << outcome.failure;
    }
    std::cout << "[ monkey   ] " << survived << " events survived over " << plan.seeds.size() << " seeds; after each event the screen was in:";
    for (const auto& [state, count] : visits)
        std::cout << " " << state << " " << count << ";";
    std::cout << "\n";
    // Judged on the sum over the seeds: one seed may miss a state as long as another reaches it.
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

// A long run keeps nothing of its own past: the app, its doubles and the monkey stay flat.
TEST(MonkeyLong, staysFlatThroughAMillionRandomEvents)
{
    constexpr int EVENTS = 1'000'000;
    // 20,971,520 bytes over the 990,000 events between the first and last samples is about 21
    // bytes an event, so keeping even 32 bytes per event would exceed it.
    constexpr long long ALLOWED_GROWTH = 20ll << 20;
    std::map<int, long long> resident;
    Monkey monkey(1001);
    const auto outcome = monkey.run(EVENTS, [&resident](int event) {
        if (event == 10'000 || event == 100'000 || event == EVENTS)
            resident[event] = residentBytes();
    });
    // Must come before the samples are read: a run that stopped early has no entry for the last
    // event, and the map's operator[] would supply a zero.
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    std::cout << "[ monkey   ] resident memory after 10,000 events " << (resident[10'000] >> 20) << " MB, after 100,000 " << (resident[100'000] >> 20)
              << " MB, after 1,000,000 " << (resident[EVENTS] >> 20) << " MB\n";
    EXPECT_LE(resident[EVENTS] - resident[10'000], ALLOWED_GROWTH);
}

}
