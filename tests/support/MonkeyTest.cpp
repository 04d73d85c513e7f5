/*
 * Plays the game by weighted chance and checks its state before each action. `Romp` repeats one
 * round: `CheckedState` looks for a lasting fault, a summary goes on the trail, `Act` picks
 * something to do, and a random wait follows. The actions append what they do to the trail's last
 * line, so the summary must be there before them. Nearly any action can make the game quit, which
 * is why each step asks `IsRunning` first.
 */
#include "support/MonkeyTest.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace {

using Json = Journey::Json;

constexpr std::size_t kTrailLength = 30;

/// Screens take this long to fade off, and may overlap meanwhile.
constexpr int kSettleFrames = 45;

/// What is wrong with the state, or the empty text.
std::string Fault(const Json& state) {
    const auto shows = [&](const char* id) { return Endurance::Shows(state, id); };
    const auto count = [&](std::initializer_list<const char*> ids) { return std::ranges::count_if(ids, shows); };
    const Json& game = state["gameState"];
    const bool covered = !state["popup"].is_null() || !state["ad"].is_null();
    // Pages count as menus but are missing from the list of exclusive screens below, so a page may
    // be on together with "MainNav".
    const bool pages = count({"MainMenu", "Shop", "CharacterSelect", "Egg", "FishTank"}) > 0;
    const bool menus = pages || count({"MainNav", "Settings", "Credits", "HatchScreen", "UnlockFish"}) > 0;

    if (state["errors"] != 0) return "an error escaped";
    for (const auto& [currency, amount] : state["currencies"].items()) {
        if (amount < 0) return currency + " is negative";
    }
    if (game == "Game" && (covered || menus || count({"Pause", "EOR"}) > 0)) return "the run plays while covered";
    if (game == "Menu" && count({"Game", "Pause", "EOR"}) > 0) return "a run's screen is on in the menu";
    // A popup or an ad excuses a menu over a paused or ended run, but not over one that is
    // playing.
    if (menus && (game == "Pause" || game == "EOR") && !covered) return "a menu is on in a run";
    if (count({"MainNav", "Pause", "EOR", "Settings", "Credits", "HatchScreen", "UnlockFish"}) > 1) {
        return "two screens are on that exclude each other";
    }
    if (game == "Pause" && !covered && !shows("Pause")) return "the run is paused without the pause screen";
    if (game == "Menu" && !covered && state["buttons"].empty()) return "there is nothing to tap";
    return {};
}

std::string Summary(const Json& state) {
    const Json& tutorial = state["tutorial"];
    return fmt::format("frame {} {} {} popup {} tutorial {}{}:", state["frame"].dump(), state["gameState"].dump(),
                       state["screens"].dump(), state["popup"].dump(),
                       (tutorial.is_null() ? tutorial : tutorial["key"]).dump(), state["ad"].is_null() ? "" : " ad");
}

}  // namespace

MonkeyTest::~MonkeyTest() {
    // This runs before the base's destructor, so the trail is printed ahead of the log.
    if (!HasFailure()) return;
    for (const std::string& line : trail) std::puts(line.c_str());
}

void MonkeyTest::LaunchAtRandom() {
    std::vector<std::string> options{"--seed", std::to_string(Between(1, 1'000'000))};
    if (OneIn(10)) options.push_back("--offline");
    // A food pack the player cannot afford, and an ad that fails to load or show, offline or told to, are logged as
    // errors.
    expectedErrors.insert(expectedErrors.end(),
                          {"fish food, and this is not currently handled", "encountered an error while playing",
                           "was unable to load a [", "was unable to show a [", "Unable to play ad"});
    Launch(options);
}

void MonkeyTest::Romp(int frames) {
    // The end is set from the running total, so `Romp` can be called again. Only `Wait` adds to
    // that total, and the last action may overshoot the end.
    for (const int end = framesRomped + frames; framesRomped < end && IsRunning();) {
        const Json state = CheckedState();
        if (!IsRunning()) return;
        trail.push_back(Summary(state));
        if (trail.size() > kTrailLength) trail.pop_front();
        Act(state);

        // Most faults hide in the moments when a screen is still coming or going.
        Wait(OneIn(2) ? Between(0, 6) : Between(7, 40));
    }
}

MonkeyTest::Json MonkeyTest::CheckedState() {
    Json state = State();
    const std::string fault = Fault(state);
    if (fault.empty()) return state;

    // Acting in the midst of a change matters more than checking every one.
    if (state["errors"] == 0 && !OneIn(4)) return state;
    Wait(kSettleFrames);
    if (!IsRunning()) return state;
    state = State();
    // Only the same fault after 45 more frames counts as lasting. A different one may be a new
    // change under way, and is left for a later round.
    if (Fault(state) == fault) throw Error("At {} {}", Summary(state), fault);
    return state;
}

void MonkeyTest::Act(const Json& state) {
    // The roll shares out the rest in percent: 58 tap a control, 10 poke any point, 10 drag, 7
    // press Escape, 6 leave and return, 3 move the clock, 3 change the ads and 3 idle. Playing
    // runs and open ads are mostly dealt with before it counts.
    const int roll = Between(0, 99);
    if (state["gameState"] == "Game" && !OneIn(4)) {
        Steer(state);
    } else if (!state["ad"].is_null() && OneIn(2)) {
        Wait(OneIn(2) ? 200 : 0);
        Drag(Centre(state["ad"]["close"]), Centre(state["ad"]["close"]), 1);
    } else if (roll < 58) {
        TapAControl(state);
    } else if (roll < 68) {
        const Vec2 point = AnyPoint();
        // With 0 frames the finger goes down and up with no frame in between.
        Drag(point, point, Between(0, 3));
    } else if (roll < 78) {
        // Drawn in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated.
        const Vec2 from = AnyPoint();
        Drag(from, AnyPoint(), Between(1, 15));
    } else if (roll < 85) {
        Do("key down Escape");
        Wait(Between(0, 4));
        Do("key up Escape");
    } else if (roll < 91) {
        LeaveAndComeBack();
    } else if (roll < 94) {
        JumpTheClock();
    } else if (roll < 97) {
        // "ads fill" stands twice so that half the picks let ads load.
        Do(OneOf(std::array{"ads fill", "ads fill", "ads nofill", "ads displayfail"}));
    } else {
        Wait(Between(60, 400));
    }
}

void MonkeyTest::TapAControl(const Json& state) {
    if (state["buttons"].empty()) return;
    const Json& button = OneOf(state["buttons"]);
    for (const Json& call : button["calls"]) callsTried.insert(call.get<std::string>());
    trail.back() += " " + button["path"].get<std::string>();

    // Now and then a double tap, or something else happens while the finger is down or as it lifts.
    const Vec2 point = Centre(button["rect"]);
    if (OneIn(8)) Drag(point, point, 1);
    Finger("down", point);
    // Three values in thirty add some mischief. 0 holds Escape down from before the press until
    // after the lift, 1 takes the focus away while the finger is down, and 2 presses Escape in the
    // very frame of the lift.
    const int mischief = Between(0, 29);
    if (mischief == 0) Do("key down Escape");
    Wait(Between(1, 3));
    if (mischief == 1) LeaveAndComeBack();
    if (mischief == 2) Do("key down Escape");
    Finger("up", point);
    if (mischief == 0) Do("key up Escape");
    Wait(1);
    if (mischief == 2) Do("key up Escape");
}

void MonkeyTest::Drag(Vec2 from, Vec2 to, int frames) {
    Finger("down", from);
    for (int frame = 1; frame <= frames; ++frame) {
        Wait(1);
        // `Touch` rather than `Finger` keeps every small move out of the trail, but it does not
        // check for a game that has quit.
        if (from != to && IsRunning())
            Touch("move", Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Finger("up", to);
    Wait(1);
}

// Heads for something on the screen, be it food or danger.
void MonkeyTest::Steer(const Json& state) {
    constexpr Vec2 kOrigin(270, 700);
    const Vec2 target = state["things"].empty() ? AnyPoint() : Centre(OneOf(state["things"])["rect"]);
    Finger("down", kOrigin);
    Wait(1);
    // The finger is pulled by a third of the way from the player to the target: a target 300 to
    // the right puts it at 370, 700.
    Finger("move", kOrigin + (target - Vec2(state["player"]["x"], state["player"]["y"])) / 3);
    Wait(Between(10, 90));
    Finger("up", kOrigin);
}

void MonkeyTest::LeaveAndComeBack() {
    Do("focus off");
    // The clock may jump while the focus is away, as when a player returns hours or days later.
    if (OneIn(3)) JumpTheClock();
    if (OneIn(3)) Wait(Between(1, 20));
    Do("focus on");
}

void MonkeyTest::JumpTheClock() {
    // From 40 seconds to 400 days, and one time in four backwards.
    const int seconds = OneOf(std::array{40, 600, 3600, 5 * 3600, 3 * 86'400, 400 * 86'400}) * (OneIn(4) ? -1 : 1);
    trail.back() += fmt::format(" clock {};", seconds);
    if (IsRunning()) MoveClock(seconds);
}

Vec2 MonkeyTest::AnyPoint() {
    // Taken before y in its own statement, so that the same random numbers give the same point
    // with every compiler.
    const int x = Between(0, 539);
    return Vec2(x, Between(0, 959));
}

void MonkeyTest::Wait(int frames) {
    if (!IsRunning()) return;
    // Single frames count here too, but are left out of the trail to keep it readable.
    framesRomped += frames;
    if (frames > 1) trail.back() += fmt::format(" wait {};", frames);
    Step(frames);
}

void MonkeyTest::Do(const std::string& command) {
    if (!IsRunning()) return;
    trail.back() += " " + command + ";";
    Send(command);
}

void MonkeyTest::Finger(const char* action, Vec2 point) {
    Do(fmt::format("touch {} {} {}", action, point.x, point.y));
}
