#pragma once

#include <functional>
#include <string>

#include "engine/device/Device.h"

/// The id that the device offers to advertisers.
class AdvertisingIdentity : public Device {
public:
    struct Answer {
        std::string id;
        bool trackingEnabled = false;
        /// Empty on success.
        std::string error = {};
    };

    /// Answers in a later frame, on the main thread. False, and no answer, on a device that has no such id.
    virtual bool Request(std::function<void(const Answer&)> onAnswer) = 0;
};
