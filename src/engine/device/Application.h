#pragma once

#include <string>
#include <string_view>

/// What is fixed at launch.
struct LaunchSettings {
    std::string dataFolder;          ///< Where the player's files go.
    std::string contentFolder;       ///< The content/ folder.
    std::string builtContentFolder;  ///< Where the build put the atlas and the sounds.
    std::string locale = "en_US";
    bool debugBuild = false;
    bool online = true;
    bool installedFromStore = false;
};

namespace Application {

const LaunchSettings& Settings();
bool IsDebugBuild();
bool IsOnline();

/// Logs the address and hands it to the `UrlOpener`, if there is one.
void OpenUrl(std::string_view url);

/// Asks for a clean exit after this frame.
void Quit();
bool WantsToQuit();

/// For the engine as it starts.
void Configure(LaunchSettings settings);

}  // namespace Application
