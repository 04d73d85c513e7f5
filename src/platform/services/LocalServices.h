#pragma once

#include <string>

/// Installs a stand-in for every outside service. They keep their files in `dataFolder`; nothing leaves the machine.
void InstallLocalServices(const std::string& dataFolder);
