#pragma once

#include <random>

#include "support/Journey.h"

/// A journey that tries one thing many times over, at random. It is short unless the environment says otherwise:
///
///     TILVANE_ENDURANCE=100 TILVANE_SEED=7 build/release/journeys --gtest_filter='Monkey*'
///
/// makes it a hundred times as long, with other choices. The same two numbers make the same choices again.
class Endurance : public Journey {
public:
    /// A player past the tutorial with plenty to spend, a full chest, an egg to hatch and another to claim.
    static Json RichSave();

    /// The usual count, times `TILVANE_ENDURANCE`.
    static int Scaled(int count);

    /// From `least` to `most`, both included.
    int Between(int least, int most) { return least + static_cast<int>(random() % (most - least + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    const auto& OneOf(const auto& list) { return list[Between(0, static_cast<int>(list.size()) - 1)]; }

    /// Does what a player would, from wherever the game is, until a new run is under way. A tutorial that is not over
    /// is played to its end first. Raises an error at a dead end.
    void FindTheWayToARun();

    static bool Shows(const Json& state, const std::string& screenId);

private:
    static int Setting(const char* variable);

    /// Taps whatever leads towards the main menu's Play, if anything does.
    void MoveTowardsPlay(const Json& state);

    std::mt19937 random{static_cast<unsigned>(Setting("TILVANE_SEED"))};
};
