#pragma once

#include <string_view>

#include "engine/device/Device.h"

/// The platform's own usage statistics: events that are only a name.
class UsageEvents : public Device {
public:
    virtual void Send(std::string_view name) = 0;
};
