#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/time/Clock.h"

namespace WallClock {
namespace {

// What the simulated clock read at launch.
std::optional<DateTime> simulatedLaunch;

TimeSpan LocalOffset(DateTime utc) {
    // The zone is looked up once a second at most, since the tank asks the time for every fish in every frame.
    static std::time_t askedAt = 0;
    static TimeSpan offset;
    if (const std::time_t second = utc.UnixMilliseconds() / 1000; second != askedAt) {
        askedAt = second;
        std::tm local{};
        if (localtime_r(&second, &local)) offset = TimeSpan::FromMilliseconds(local.tm_gmtoff * 1000);
    }
    return offset;
}

}  // namespace

DateTime Now() {
    const DateTime utc = UtcNow();
    return simulatedLaunch ? utc : utc + LocalOffset(utc);
}

DateTime UtcNow() {
    if (simulatedLaunch) return *simulatedLaunch + TimeSpan::FromSeconds(Clock::RealNow());
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

void Simulate(DateTime now) {
    simulatedLaunch = now - TimeSpan::FromSeconds(Clock::RealNow());
}

void Reset() {
    simulatedLaunch.reset();
}

}  // namespace WallClock
