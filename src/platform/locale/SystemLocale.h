#pragma once

#include <string>

/// The name of the locale that the player's desktop is set to, such as "en_GB"; "en_US" when it names none.
std::string SystemLocale();
