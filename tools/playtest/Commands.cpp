/*
 * Turns one line of text into an action on the running engine and a JSON answer. Run splits the
 * line into words, and Dispatch picks the command by its name and argument count, parses the
 * arguments and acts. A bad argument throws, and Run turns the exception into an answer with `ok`
 * false, so the session goes on. Time moves only through Step, which runs frames of a fixed length
 * and measures them.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <numeric>

#include "engine/Engine.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"
#include "platform/graphics/OffScreenRenderer.h"
#include "platform/services/LocalAdMediation.h"
#include "playtest/Allocations.h"
#include "playtest/State.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;

// The whole word has to be a number: "12x" stops early and is refused, as is "1.5" for an int.
// from_chars reports a value out of range as an error, but accepts "inf" and "nan" for floating
// types, hence the test for finiteness.
template <class Number>
Number Parse(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc() || end != word.end() || !std::isfinite(value))
        throw Error("'{}' is not a number that fits here", word);
    return value;
}

/// The place of `word` among the choices.
int Choose(std::string_view word, std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Error("'{}' is not one of the choices", word);
    return static_cast<int>(found - choices.begin());
}

void ReportTouch(std::string_view action, std::string_view x, std::string_view y) {
    constexpr std::array kPhases{Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended};
    // The place in the list of choices indexes kPhases, so both must keep the same order. Commands
    // count y from the top and Input from the bottom: on a screen 960 high, 100 becomes 860.
    Input::ReportTouch(kPhases[Choose(action, {"down", "move", "up"})],
                       {Parse<float>(x), Display::Size().y - Parse<float>(y)});
}

void ReportKey(std::string_view action, std::string_view name) {
    std::optional<Key> key = EnumNamed<Key>(name);
    // Lets a digit key be named by its digit alone: "1" is looked up as "Digit1".
    if (!key) key = EnumNamed<Key>(fmt::format("Digit{}", name));
    if (!key) throw Error("There is no key '{}'", name);
    Input::ReportKey(*key, Choose(action, {"up", "down"}) == 1);
}

}  // namespace

Commands::Commands(Engine& engine)
    : engine(engine), renderer(Devices::Install<Renderer>(std::make_unique<OffScreenRenderer>())) {}

Json Commands::Run(std::string_view line) {
    Words words = Strings::Split(Strings::Trim(line), ' ');
    std::erase(words, "");
    try {
        Json answer{{"ok", true}};
        // Commands with nothing to tell return a null Json, which adds no members to the answer.
        if (const Json members = Dispatch(words); members.is_object()) answer.update(members);
        if (Application::WantsToQuit()) answer["quit"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Commands::Dispatch(const Words& words) {
    // The size is compared first, so words[0] isn't read when the line is blank; such a line falls
    // through to the error at the end.
    const auto is = [&](std::string_view command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };

    if (is("step", 1) || is("draw", 1)) return Step(Parse<int>(words[1]), words[0] == "draw");
    if (is("state", 0)) return DescribeState();

    if (is("touch", 3)) {
        ReportTouch(words[1], words[2], words[3]);
    } else if (is("key", 2)) {
        ReportKey(words[1], words[2]);
    } else if (is("focus", 1)) {
        engine.SetFocus(Choose(words[1], {"off", "on"}) == 1);
    } else if (is("size", 2)) {
        Display::SetSize(Parse<int>(words[1]), Parse<int>(words[2]));
    } else if (is("ads", 1)) {
        const int choice = Choose(words[1], {"fill", "nofill", "displayfail"});
        // The place in the list is cast straight to the enum, so the choices must stand in the
        // order of Behaviour's values.
        LocalAdMediation::Installed().SetBehaviour(static_cast<LocalAdMediation::Behaviour>(choice));
    } else if (is("clock", 1)) {
        WallClock::Simulate(WallClock::Now() + TimeSpan::FromSeconds(Parse<double>(words[1])));
    } else if (words.size() > 1 && words[0] == "shot") {
        // The words are views into one line, so the text from the first argument's start to the
        // last one's end is the path with its spaces kept: "shot my frame.png" saves to "my
        // frame.png".
        renderer.SavePicture(Graphics::LastFrame(), std::string(words[1].begin(), words.back().end()), 1);
    } else if (is("quit", 0)) {
        Application::Quit();
    } else {
        throw Error("Unknown command, or the wrong number of arguments");
    }
    return {};
}

Json Commands::Step(int frames, bool draw) {
    if (frames < 0) throw Error("The number of frames cannot be negative");
    std::vector<double> microseconds;
    int allocatingFrames = 0;
    int drawCalls = 0;
    for (int frame = 0; frame < frames && !Application::WantsToQuit(); ++frame) {
        // The count is compared before Draw runs, so drawing adds to a frame's time but not to its
        // allocations.
        const std::uint64_t allocations = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(kFrameTime);
        // Adds 0 or 1, so this counts frames that allocated, not allocations.
        allocatingFrames += AllocationCount() != allocations;
        if (draw) drawCalls = std::max(drawCalls, renderer.Draw(Graphics::LastFrame()));
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

    // With no frame run, as after "step 0", a single zero keeps the division and back() below
    // valid.
    if (microseconds.empty()) microseconds.push_back(0);
    std::ranges::sort(microseconds);
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    // The 99th percentile is picked by index from the sorted times: 200 frames give index 198, the
    // second largest. Up to 100 frames the index is the last one, so it equals the maximum.
    Json answer{{"meanUs", tenths(std::reduce(microseconds.begin(), microseconds.end()) /
                                  static_cast<double>(microseconds.size()))},
                {"p99Us", tenths(microseconds[microseconds.size() * 99 / 100])},
                {"maxUs", tenths(microseconds.back())},
                {"allocatingFrames", allocatingFrames}};
    if (draw) answer["drawCalls"] = drawCalls;
    return answer;
}
