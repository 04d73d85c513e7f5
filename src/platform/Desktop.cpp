/*
 * Finds the folders that the game reads and writes, and installs the devices that reach the
 * machine. InstallDevices takes the data folder from the application's settings, so those must be
 * filled in first.
 */
#include "platform/Desktop.h"

#include <SDL.h>

#include <filesystem>

#include "engine/base/Error.h"
#include "platform/files/DiskFileStore.h"
#include "platform/files/SystemCodecs.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/overlay/ImGuiOverlay.h"
#include "platform/preferences/PreferenceFile.h"
#include "platform/services/LocalServices.h"

namespace Desktop {

std::string ProgramFolder() {
    // Linux keeps a link to the running program here, so the answer does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string UserDataFolder() {
    // SDL allocates this string, so SDL_free has to release it once it has been copied.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("Quenvale", "Tilvane"), SDL_free);
    if (!folder) throw Error("there is no folder to keep the saved game in ({})", SDL_GetError());
    return folder.get();
}

LaunchSettings DefaultSettings() {
    const std::string built = ProgramFolder() + "/content";
    return {.contentFolder = built + "/source", .builtContentFolder = built};
}

void InstallDevices() {
    const std::string& dataFolder = Application::Settings().dataFolder;
    Devices::Install<PreferenceDevice>(std::make_unique<PreferenceFile>(dataFolder));
    Devices::Install<FileStore>(std::make_unique<DiskFileStore>());
    Devices::Install<Codecs>(std::make_unique<SystemCodecs>());
    Devices::Install<HttpClient>(std::make_unique<CurlHttpClient>());
    Devices::Install<Overlay>(std::make_unique<ImGuiOverlay>());
    InstallLocalServices(dataFolder);
}

}  // namespace Desktop
