#pragma once

#include <deque>
#include <set>

#include "support/Endurance.h"

/// Does at random whatever a player or the device can, sensible or not, and watches for states that must never last.
class MonkeyTest : public Endurance {
public:
    ~MonkeyTest() override;

    /// Launches with a seed of its choice.
    void LaunchAtRandom();

    /// Acts for about that many frames, or until it has made the game quit.
    void Romp(int frames);

    int FramesRomped() const { return framesRomped; }

    /// The calls of all the controls that it has aimed at.
    const std::set<std::string>& CallsTried() const { return callsTried; }

private:
    void Act(const Json& state);
    void TapAControl(const Json& state);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Steer(const Json& state);
    void LeaveAndComeBack();
    void JumpTheClock();
    Vec2 AnyPoint();

    /// These do nothing once the game has quit.
    void Wait(int frames);
    void Do(const std::string& command);
    void Finger(const char* action, Vec2 point);

    /// Answers the state, once it has made sure that nothing stays wrong in it.
    Json CheckedState();

    int framesRomped = 0;
    std::set<std::string> callsTried;

    /// What it saw and did last, for the report of a failure.
    std::deque<std::string> trail;
};
