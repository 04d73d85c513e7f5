#pragma once

#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/device/Device.h"

/// Switches that can be changed after release. A fetch changes nothing until it is activated; activated values last
/// into later launches. Tasks complete on the main thread, in a later frame.
class RemoteConfiguration : public Device {
public:
    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    /// How the last fetch went. Times are ready for the log.
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::None;
        std::string fetchTime = {};
        std::string throttledUntil = {};
    };

    /// The id under which the service knows this installation.
    virtual Task<std::string> RequestInstanceId() = 0;

    /// The values of switches that have no activated one.
    virtual Task<> SetDefaults(std::map<std::string, bool> defaults) = 0;
    /// An earlier fetch of at most `cacheSeconds` ago may be used again; 0 always asks the service.
    virtual Task<> Fetch(int cacheSeconds) = 0;
    virtual const FetchInfo& LastFetch() const = 0;
    virtual Task<> Activate() = 0;

    virtual bool GetBool(const std::string& name) = 0;
};
