#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "ui/popups/PopupMessageBase.h"

/// The web servers whose clocks `TimeValidator` believes, in the order it asks them.
class TimeServers : public Asset {
public:
    static void Describe(TypeInfo<TimeServers>& type);

    std::vector<std::string> Servers;
};

/// The tank's one source of the time of day, and the gate for actions that a clock set forward could cheat.
/// It trusts the device's clock until `ValidateTime` says otherwise.
class TimeValidator {
public:
    using Action = std::function<void()>;

    static TimeValidator& Instance();

    bool IsValidated() const { return validated; }
    /// Seconds by which the device's clock is taken to be ahead.
    double TimeOffset() const { return offsetSeconds; }

    /// Local time, less the offset.
    DateTime GetRealTime() const;

    /// Runs the action at once, or when the check that is under way ends; `showBlocker` shows a popup meanwhile.
    void TimeBasedAction(Action action, bool showBlocker);

    /// Accepts the request and starts no check.
    void CheckTime(Component& /*asker*/, const Action& /*success*/ = {}, const Action& /*failure*/ = {}) {}

    /// Asks the servers in turn until one agrees with the device. It fails, and learns the offset, only when some
    /// answered and none agreed.
    Routine ValidateTime(Action success, Action failure);

private:
    void Conclude(const Action& report, double offset);

    double offsetSeconds = 0;
    bool validated = true;
    /// The waiting popup, while it is up.
    std::optional<PopupMessageBase::Ticket> popupActivated;
    std::vector<Action> QueuedEvent;
};
