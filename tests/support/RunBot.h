#pragma once

#include <functional>
#include <string>

#include "support/Journey.h"

/// Plays a run with one finger, going only by what is on the screen.
class RunBot {
public:
    using Json = Journey::Json;

    enum class Style {
        Careful,   ///< Chases prey and gives danger a wide berth.
        Careless,  ///< Chases prey and sees danger only at the last moment, if at all.
    };

    explicit RunBot(Journey& journey, Style style = Style::Careful) : journey(journey), style(style) {}

    /// Plays until `done` holds, the run is over or the time is up. Lifts the finger and answers the last state.
    Json Play(const std::function<bool(const Json&)>& done, float mostSeconds);
    Json PlayToLevel(int level, float mostSeconds = 300);
    Json PlayToDeath(float mostSeconds = 600);

    /// Where it prefers to swim, as a direction on the screen. It picks its own course while this is zero.
    Vec2 course;
    /// A kind of dangerous thing to swim at whenever one is in view, and how many pixels short of it to stop.
    std::string provoke;
    float provokeFrom = 0;

    /// Seconds played so far, and the last state in which the fish was alive.
    float seconds = 0;
    Json lastAlive;

private:
    Vec2 ChooseDirection(const Json& state);

    Journey& journey;
    Style style;
    Vec2 heading{0, -1};
};
