#pragma once

#include <string>

#include "engine/device/Application.h"

/// The machine that the game runs on.
namespace Desktop {

/// The folder that the running program is in.
std::string ProgramFolder();

/// Where the system keeps this player's files for the game. Asking makes the folder.
std::string UserDataFolder();

/// Settings that find the content beside the running program, whatever the working directory is.
LaunchSettings DefaultSettings();

/// Installs the devices that the game needs with or without a window. The engine must be up. Raises an error when
/// another copy of the game has the data folder.
void InstallDevices();

}  // namespace Desktop
