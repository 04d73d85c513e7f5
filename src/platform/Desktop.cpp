#include "platform/Desktop.h"

#include <filesystem>

#include "platform/preferences/PreferenceFile.h"

namespace Desktop {

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

LaunchSettings DefaultSettings() {
    const std::string built = ProgramFolder() + "/content";
    return {.contentFolder = built + "/source", .builtContentFolder = built};
}

void InstallDevices() {
    const std::string& dataFolder = Application::Settings().dataFolder;
    Devices::Install<PreferenceDevice>(std::make_unique<PreferenceFile>(dataFolder));
}

}  // namespace Desktop
