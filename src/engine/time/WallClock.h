#pragma once

#include "engine/time/DateTime.h"

/// The one source of the date and the time of day.
namespace WallClock {

/// Local time.
DateTime Now();
DateTime UtcNow();

/// From here on the clock reads `now` and moves with the frames, in a time zone of UTC, so that play can be replayed.
void Simulate(DateTime now);

/// Goes back to the device's clock.
void Reset();

}  // namespace WallClock
