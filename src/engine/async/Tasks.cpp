/*
 * Queues work from any thread and runs it on the main thread once a frame; the waits here are
 * loops over that queue.
 */
#include "engine/async/Tasks.h"

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
/// Spares an idle frame the lock.
std::atomic<bool> anyPosted = false;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    anyPosted = false;
    return std::exchange(posted, {});
}

}  // namespace

void Tasks::Post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
    anyPosted = true;
}

void Tasks::RunPosted() {
    if (!anyPosted) return;
    // The list is taken out whole and run without the lock, so work may post again; what it posts
    // waits for the next pass, which is what makes `NextFrame` last a frame.
    for (const auto& work : TakePosted()) Log::Guard(nullptr, work);
}

void Tasks::Reset() {
    TakePosted();
}

Task<> Tasks::Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Task<> Tasks::Delay(float seconds) {
    // The end is fixed once, so uneven frames do not add up to an error.
    const double end = Clock::RealNow() + seconds;
    do {
        co_await NextFrame();
    } while (Clock::RealNow() < end);
}
