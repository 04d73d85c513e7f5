// Runs the real game without a window, driven by commands on standard input. See docs/playtest.md.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/math/Random.h"
#include "engine/time/WallClock.h"
#include "platform/Desktop.h"
#include "playtest/Commands.h"

namespace {

struct Options {
    LaunchSettings launch = Desktop::DefaultSettings();
    std::string scene{kMainScene};
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    // The dereference relies on this being a real calendar date.
    DateTime clock = *DateTime::FromCalendar({2026, 1, 31, 12});
};

void ParseSize(Options& options, const std::string& text) {
    char rest = 0;
    // The final %c catches anything after the size: "540x960p" reads three items and is refused,
    // as is "540" with one. The width of five digits keeps the numbers within an int.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    if (!read || options.width < 1 || options.height < 1)
        throw CLI::ValidationError("--size", "must look like 540x960");
}

void ParseClock(Options& options, const std::string& text) {
    CalendarTime time;
    char rest = 0;
    const int count = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                  &time.hour, &time.minute, &time.second, &rest);
    const std::optional<DateTime> clock = DateTime::FromCalendar(time);
    // The count must be exactly six, as a seventh item means trailing text. Text of the right
    // shape can still name no real time, so the conversion is tested as well.
    if (count != 6 || !clock) throw CLI::ValidationError("--clock", "must look like 2026-01-31T12:00:00");
    options.clock = *clock;
}

// Size, seed and clock are set before StartGame, so the first scene already runs with them.
// Commands holds a reference to the engine and is declared after it, so it is destroyed first.
void Play(const Options& options) {
    Engine engine(options.launch);
    Display::SetSize(options.width, options.height);
    Random::Seed(options.seed);
    WallClock::Simulate(options.clock);
    Desktop::InstallDevices();
    Commands commands(engine);
    StartGame(options.scene);

    // The wish to quit is tested before reading, so no further line is taken or waited for after
    // it. The end of the input ends the loop too.
    for (std::string line; !Application::WantsToQuit() && std::getline(std::cin, line);) {
        const Json answer = commands.Run(line);

        // Whoever reads the last answer may look at the data folder at once.
        if (Application::WantsToQuit()) engine.Quit();
        // No indentation keeps each answer on one line, and endl flushes it to a reader who waits
        // for it before sending more. Bytes that aren't valid UTF-8, as an error may quote from
        // the input, are replaced instead of making dump throw.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    // Covers input that ends without a quit. After a quit this is the second call, so Engine::Quit
    // has to bear being called twice.
    engine.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Runs Tilvane without a window, one command a line.", "playtest");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", options.launch.dataFolder, "Where the saved game is kept")->required();
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option_function<std::string>(
        "--size", [&](const auto& text) { ParseSize(options, text); }, "Screen size, as 540x960");
    app.add_option("--locale", options.launch.locale, "The device's locale, as en_US");
    app.add_option_function<std::string>(
        "--clock", [&](const auto& text) { ParseClock(options, text); },
        "The wall clock at launch, as 2026-01-31T12:00:00");
    app.add_option("--scene", options.scene, "Another scene than the game's, to look at content on its own");
    app.add_flag("--debug", options.launch.debugBuild, "Set the debug-build flag");
    // The flag stores false when given, so --offline clears `online`.
    app.add_flag("--offline{false}", options.launch.online, "The device has no connection");
    // Returns from main on a parse error, including those thrown by ParseSize and ParseClock, and
    // after --help, so the game starts only with complete options.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
