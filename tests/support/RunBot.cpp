/*
 * Steers the fish by repeated looks at the journey's state. Play holds one touch down, and at each
 * look ChooseDirection turns the state into a direction that places the thumb for the next ten
 * frames. Threats push the choice away and the cheapest other thing pulls it, while heading
 * carries the last choice over to the next look and to the next Play.
 */
#include "support/RunBot.h"

#include <algorithm>
#include <vector>

namespace {

constexpr Vec2 kThumbRest{270, 700};
/// Far enough for full speed, and too near to drag the stick's origin along. Pixels.
constexpr float kThumbReach = 42;
/// About a quick person's time between looks.
constexpr int kFramesPerLook = 10;
constexpr int kDirections = 24;

struct Sighting {
    Vec2 offset;  ///< From the player, in pixels.
    Vec2 halfSize;
    std::string kind;

    /// Pixels between its box and a point.
    float Gap(Vec2 point) const {
        // Zero inside the box. With an offset of (100, 0) and a half size of (20, 10), the point
        // (70, 0) lies 30 from the centre and 10 from the box.
        const Vec2 apart = point - offset;
        return Vec2(std::max(0.f, std::abs(apart.x) - halfSize.x), std::max(0.f, std::abs(apart.y) - halfSize.y))
            .Length();
    }
};

float BerthFor(const std::string& kind) {
    if (kind == "ChasingEnemy" || kind == "ChargingEnemy") return 190;
    return kind == "Obstacle" || kind == "SeaMine" ? 85 : 120;
}

/// How bad it is to swim that way for the next half second.
float Risk(const Sighting& threat, Vec2 direction, float berth) {
    float risk = 0;
    for (const float ahead : {30.f, 70.f, 120.f}) {
        const float closeness = Clamp01(1 - threat.Gap(direction * ahead) / berth);
        // Nearer samples weigh more: 900 / 70 is about 12.9, 900 / 160 about 5.6. At half the
        // berth the nearest sample alone adds 0.25 * 12.9 = 3.2, more than the 1.3 that goal and
        // heading can give together.
        risk += closeness * closeness * 900 / (40 + ahead);
    }
    return risk;
}

}  // namespace

RunBot::Json RunBot::Play(const std::function<bool(const Json&)>& done, float mostSeconds) {
    // The limit counts from here, since seconds runs on from one call to the next.
    const float deadline = seconds + mostSeconds;
    journey.Touch("down", kThumbRest);
    journey.Step();
    Json state = journey.State();
    for (; state["gameState"] == "Game" && !done(state) && seconds < deadline; state = journey.State()) {
        lastAlive = state;
        journey.Touch("move", kThumbRest + ChooseDirection(state) * kThumbReach);
        journey.Step(kFramesPerLook);
        seconds += kFramesPerLook / 60.f;
    }
    journey.Touch("up", kThumbRest);
    journey.Step();
    return state;
}

RunBot::Json RunBot::PlayToLevel(int level, float mostSeconds) {
    return Play([level](const Json& state) { return state["player"]["level"] >= level; }, mostSeconds);
}

RunBot::Json RunBot::PlayToDeath(float mostSeconds) {
    return Play([](const Json&) { return false; }, mostSeconds);
}

Vec2 RunBot::ChooseDirection(const Json& state) {
    const Vec2 player(state["player"]["x"], state["player"]["y"]);
    const Vec2 preferred = course == Vec2() ? heading : course.Normalised();
    std::vector<Sighting> threats;
    Vec2 goal = preferred;
    float goalCost = 1000;

    for (const Json& thing : state["things"]) {
        const Json& rect = thing["rect"];
        const Sighting seen{Journey::Centre(rect) - player, Vec2(rect[2], rect[3]) / 2, thing["kind"]};
        const bool provoked = thing["danger"] && seen.kind == provoke;
        if (thing["danger"] && !provoked) {
            threats.push_back(seen);
            continue;
        }
        // A zero direction puts the thumb back on its rest, and heading stays as it was.
        if (provoked && seen.offset.Length() < provokeFrom) return {};
        // What lies ahead is worth more than what it would have to turn back for.
        float cost = seen.offset.Length() * (1.5f - 0.5f * Dot(seen.offset.Normalised(), preferred));
        if (seen.kind == "GoldFish") cost *= 3;
        if (course != Vec2() && Dot(seen.offset, preferred) < 0) continue;
        if (provoked) cost /= 10;
        // Prey 200 pixels straight behind costs 400, as much as prey 400 ahead. What costs 1000 or
        // more is not chased.
        if (cost < goalCost) {
            goalCost = cost;
            goal = seen.offset.Normalised();
        }
    }

    const auto worth = [&](Vec2 direction) {
        float value = Dot(direction, goal) + 0.3f * Dot(direction, heading);
        for (const Sighting& threat : threats) {
            // A careless bot notices a threat only within 30 pixels, and one threat then takes off
            // at most 26.7 / 20, about 1.3.
            value -= style == Style::Careful ? Risk(threat, direction, BerthFor(threat.kind))
                                             : Risk(threat, direction, 30) / 20;
        }
        return value;
    };
    Vec2 best = goal;
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = Vec2(1, 0).Turned(360.f * i / kDirections);
        // The goal itself is the first candidate and need not be one of the 24 directions, which
        // lie 15 degrees apart. A tie keeps it.
        if (worth(direction) > worth(best)) best = direction;
    }
    return heading = best;
}
