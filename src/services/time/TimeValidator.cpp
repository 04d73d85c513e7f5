/*
 * Compares the device's clock with the dates that web servers put in their replies, and holds back
 * time-based actions while it does. `ValidateTime` shuts the gate and awaits `AskServer` for one
 * address after another. Every outcome passes through `Conclude`, which reports, sets the offset,
 * opens the gate, runs the queued actions and confirms the waiting popup, in that order.
 */
#include "services/time/TimeValidator.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/net/Http.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "ui/popups/PopupWindowUI.h"

void TimeServers::Describe(TypeInfo<TimeServers>& type) {
    type.Field("Servers", &TimeServers::Servers);
}

namespace {

constexpr std::string_view DateHeader = "Date";

/// Two clocks no more than this many seconds apart agree.
constexpr double cheatingOffset = 5;
constexpr float kTimeoutSeconds = 5;

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<DateTime> ParseHttpDate(const std::string& text) {
    // The weekday is skipped, as parsing starts behind the comma.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;

    std::istringstream date(text.substr(comma + 1));
    // Month names must be read as English, whatever locale the program runs in.
    date.imbue(std::locale::classic());
    std::tm time{};
    std::string zone;
    if (!(date >> std::ws >> std::get_time(&time, "%d %b %Y %H:%M:%S") >> zone) || zone != "GMT") return std::nullopt;
    // `std::tm` counts years from 1900 and months from 0, so the sample date arrives as 94 and 10
    // and leaves as 1994 and 11.
    return DateTime::FromCalendar(
        {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec});
}

/// Leaves `answer` empty when the server cannot be reached or gives no date that can be read.
Routine AskServer(std::string address, std::optional<DateTime>* answer) {
    // The address is a parameter by value, so the routine owns it across its waits. `answer` must
    // outlive the routine, which the caller ensures by awaiting it while the variable is in scope.
    const std::shared_ptr<HttpOperation> request = Devices::Get<HttpClient>().Send({.url = address});
    for (float waited = 0; request && !request->IsDone();) {
        waited += Clock::FrameTime();
        if (waited > kTimeoutSeconds) {
            request->Abort();
        } else {
            co_await Wait::NextFrame();
        }
    }
    if (!request || !request->Response().Succeeded()) {
        Log::Info("Failed to connect to {}", address);
    } else if (const auto date = request->Response().Header(DateHeader)) {
        *answer = ParseHttpDate(*date);
    }
}

}  // namespace

TimeValidator& TimeValidator::Instance() {
    static TimeValidator instance;
    return instance;
}

DateTime TimeValidator::GetRealTime() const {
    return WallClock::Now() - TimeSpan::FromSeconds(offsetSeconds);
}

void TimeValidator::TimeBasedAction(Action action, bool showBlocker) {
    if (validated) {
        action();
        return;
    }
    QueuedEvent.push_back(std::move(action));
    // One popup serves all the queued actions, so a second request shows no other.
    if (showBlocker && !popupActivated) popupActivated = PopupWindowUI::instance->PopupOrQueue(PopupIDs::WaitingIcon);
}

Routine TimeValidator::ValidateTime(Action success, Action failure) {
    validated = false;
    const std::vector<std::string> servers = Resources::Load<TimeServers>("TimeServers")->Servers;
    double offsetSum = 0;
    int answers = 0;

    for (const std::string& address : servers) {
        std::optional<DateTime> serverTime;
        Routine asking = AskServer(address, &serverTime);
        co_await asking;
        if (!serverTime) continue;

        const DateTime deviceTime = WallClock::UtcNow();
        const double difference = std::abs((deviceTime - *serverTime).TotalSeconds());
        // One agreeing server settles it: a difference of 4 seconds ends the check with offset 0,
        // even if earlier servers disagreed.
        if (difference <= cheatingOffset) {
            Log::Info(Culture::GeneralText(deviceTime));
            Log::Info(Culture::GeneralText(*serverTime));
            Conclude(success, 0);
            co_return;
        }
        offsetSum += difference;
        ++answers;
    }

    if (answers == 0) {
        // Without a single readable answer, as when offline, the device's clock is accepted.
        Conclude(success, 0);
    } else {
        Conclude(failure, offsetSum / answers);
        Log::Info("Time Offset = {}", offsetSeconds);
    }
}

void TimeValidator::Conclude(const Action& report, double offset) {
    // An error in a callback must not leave the gate shut.
    if (report) Log::Guard(nullptr, report);
    // The offset is set before the queued actions run, so that they read the corrected time. The
    // report above still runs with the gate shut, so an action it submits is queued and runs
    // below.
    offsetSeconds = offset;
    validated = true;
    for (const Action& action : std::exchange(QueuedEvent, {})) Log::Guard(nullptr, action);
    if (const auto popup = std::exchange(popupActivated, {})) PopupWindowUI::instance->Confirm(*popup);
}
