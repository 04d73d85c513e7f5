#pragma once

#include <mutex>

#include "engine/base/Event.h"

namespace Quenvale::Events {

/// An `Event` whose listeners may be added and removed from any thread, also while it is being raised.
template <class... Args>
using LockedEvent = GuardedEvent<std::mutex, Args...>;

}  // namespace Quenvale::Events
