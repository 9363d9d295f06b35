#pragma once

// A seeded run of random events against the app on the harness: presses at random points and on
// every named element (hidden ones and the overlay's included), waits, activation changes, picks of
// every size, picture loads finishing and failing out of order, picker errors and cancels, and
// cameras that stall and deliver frames. After every event it checks every invariant, and stops at
// the first that breaks.

#include "AppHarness.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace robustness {

struct MonkeyOutcome {
    int eventsRun = 0; // events survived, the breaking one not included
    std::string failure; // empty when every invariant held; else the seed, event and what broke
    // After how many events each screen state was found, by name ("gender screen", "scanning", ...):
    // a run that never reaches a state checks nothing there.
    std::map<std::string, int> visits;
    bool ok() const { return failure.empty(); }
};

class Monkey {
public:
    explicit Monkey(uint64_t seed);
    ~Monkey();

    // `afterEvent`, when given, is called after each event that kept every invariant, with its
    // number (a long run measures itself there).
    MonkeyOutcome run(int events, const std::function<void(int)>& afterEvent = {});

private:
    struct Action {
        int weight;
        std::function<std::string()> perform; // answers what it did, for the report
        bool answer = false; // the picker's or a picture load's answer rather than the user's act
    };

    void defineActions();
    std::string step();
    std::string report(int event, const std::string& broken) const;
    std::string screenState();
    std::string brokenRaise();

    std::string pressNamed();
    bool showing(const std::string& path) const;
    std::string pressAnywhere();
    std::string wait();
    std::string pick(bool async);
    std::string finishLoad(bool succeed);
    std::string toggleStall();
    std::string toggleAd();

    int uniform(int low, int high);
    template <typename T>
    const T& anyOf(const std::vector<T>& items) { return items[static_cast<size_t>(uniform(0, static_cast<int>(items.size()) - 1))]; }

    uint64_t _seed;
    std::mt19937_64 _engine;
    std::unique_ptr<fixture::AppHarness> _app;
    std::vector<sim::SimCamera*> _cameras;
    std::vector<Action> _actions;
    int _totalWeight = 0;
    int _answerWeight = 0;
    int _lastScreen = 0;
    bool _raiseDone = false; // the last event was a wait long enough for the overlay to raise itself
    std::vector<std::string> _asyncPicks; // paths picked asynchronously, one entry per pick
    std::deque<std::string> _recent; // the latest events, for the report
};

}
