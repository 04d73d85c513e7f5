/*
 * Keeps the launch settings and the wish to quit for the rest of the program. `Configure` replaces
 * the settings and withdraws an earlier wish, so it belongs before the first frame.
 */
#include "engine/device/Application.h"

#include "engine/base/Log.h"
#include "engine/device/UrlOpener.h"

namespace Application {
namespace {

LaunchSettings launchSettings;
bool quitting = false;

}  // namespace

const LaunchSettings& Settings() {
    return launchSettings;
}

bool IsDebugBuild() {
    return launchSettings.debugBuild;
}

bool IsOnline() {
    return launchSettings.online;
}

void OpenUrl(std::string_view url) {
    Log::Info("Opening {}", url);
    if (auto* opener = Devices::Find<UrlOpener>()) opener->Open(std::string(url));
}

void Quit() {
    // Only raises a flag; nothing stops until the caller of `WantsToQuit` acts on it.
    quitting = true;
}

bool WantsToQuit() {
    return quitting;
}

void Configure(LaunchSettings settings) {
    launchSettings = std::move(settings);
    quitting = false;
}

}  // namespace Application
