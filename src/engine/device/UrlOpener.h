#pragma once

#include <string>

#include "engine/device/Device.h"

/// Shows a web page or a store page outside the game.
class UrlOpener : public Device {
public:
    virtual void Open(const std::string& url) = 0;
};
