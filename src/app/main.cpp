/*
 * Lays the command line over a set of defaults, builds the engine with its devices, and runs the
 * window until it ends. The devices go in before the scene starts, because waking it needs them.
 * The engine is told to quit after a normal run and after a failing one, and an error that reaches
 * main as a std::exception becomes one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "platform/Desktop.h"
#include "platform/audio/Mixer.h"
#include "platform/locale/SystemLocale.h"
#include "platform/window/Browser.h"
#include "platform/window/Window.h"

namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;

void Play(const LaunchSettings& settings, std::uint64_t seed) {
    Engine engine(settings);
    Random::Seed(seed);
    // Before the window, so that a second copy of the game is refused without one flashing up.
    Desktop::InstallDevices();
    Window& window = Devices::Install<Renderer>(std::make_unique<Window>("Tilvane", kWindowWidth, kWindowHeight));
    // A null mixer is skipped, so the game still starts when none could be opened.
    if (auto mixer = Mixer::Open()) Devices::Install<MixerDevice>(std::move(mixer));
    Devices::Install<UrlOpener>(std::make_unique<Browser>());
    StartGame();
    try {
        window.Run(engine);
    } catch (...) {
        // The graphics have failed, but the player's progress is sound.
        engine.Quit();
        throw;
    }
    engine.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        LaunchSettings settings = Desktop::DefaultSettings();
        settings.debugBuild = TILVANE_DEBUG_BUILD;
        settings.locale = SystemLocale();
        std::uint64_t seed = std::random_device()();

        CLI::App app("Eat, grow, and do not get eaten.", "tilvane");
        app.failure_message(CLI::FailureMessage::help);
        app.add_option("--data-dir", settings.dataFolder, "Where the saved game is kept");
        app.add_option("--locale", settings.locale, "Another locale than the system's, as en_US");
        app.add_option("--seed", seed, "Seed of the random numbers");
        // On bad arguments or --help this macro returns from main with the library's exit code,
        // before an engine exists.
        CLI11_PARSE(app, argc, argv);

        // The user folder is looked up just when neither the defaults nor --data-dir gave one.
        if (settings.dataFolder.empty()) settings.dataFolder = Desktop::UserDataFolder();
        Play(settings, seed);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Tilvane cannot run: " << error.what() << '\n';
        return 1;
    }
}
