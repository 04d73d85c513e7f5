#pragma once

#include <string>

/// An id in the form of a UUID that is the same at every launch from that data folder, and differs by purpose.
std::string LocalId(const std::string& dataFolder, const std::string& purpose);
