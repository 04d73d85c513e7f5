/*
 * Decides when a suspended coroutine may go on, resumes it, and recycles the memory of its frames.
 * A wait notes the frame, pass or time when it is made, and Advance asks it before resuming. A
 * routine that awaits another is not asked itself: the inner one is advanced in its place until it
 * finishes.
 */
#include "engine/time/Routine.h"

#include <array>
#include <new>

#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace {

// Spare coroutine frames, a chain for each size. The sanitizer build does without, so that it sees a use after the end.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kFrameSizes = 0;
#else
constexpr std::size_t kFrameSizes = 16;
#endif
constexpr std::size_t kFrameGrain = 128;

struct SpareFrame {
    SpareFrame* next;
};

std::array<SpareFrame*, kFrameSizes> spareFrames{};

}  // namespace

// End-of-frame waits count passes, not frames: one made during pass 5 stores 5 and ends in pass 6,
// not in the pass that is still running.
Wait::Wait(Kind kind, double due)
    : kind(kind), frame(kind == Kind::EndOfFrame ? Scheduler::EndPassCount() : Clock::FrameCount()), due(due) {}

Wait Wait::NextFrame() {
    return Wait(Kind::NextFrame);
}

Wait Wait::EndOfFrame() {
    return Wait(Kind::EndOfFrame);
}

Wait Wait::Seconds(float seconds) {
    return Wait(Kind::Seconds, Clock::PreciseNow() + seconds);
}

Wait Wait::RealSeconds(float seconds) {
    return Wait(Kind::RealSeconds, Clock::RealNow() + seconds);
}

Wait Wait::Asking(const void* subject, bool (*ask)(const void*)) {
    Wait wait(Kind::Condition);
    wait.subject = subject;
    wait.ask = ask;
    return wait;
}

bool Wait::IsOver(Pass pass) const {
    // Even Seconds(0) lasts until the next frame, because the time alone is not enough.
    const bool inLaterFrame = pass == Pass::Frame && Clock::FrameCount() > frame;
    switch (kind) {
        case Kind::Nothing: return true;
        case Kind::NextFrame: return inLaterFrame;
        case Kind::EndOfFrame: return pass == Pass::EndOfFrame && Scheduler::EndPassCount() > frame;
        case Kind::Seconds: return inLaterFrame && Clock::PreciseNow() >= due;
        case Kind::RealSeconds: return inLaterFrame && Clock::RealNow() >= due;
        case Kind::Condition: return inLaterFrame && ask(subject);
    }
    return true;
}

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t grains = size / kFrameGrain;
    // A frame of 300 bytes falls in chain 2, whose blocks all hold 384, so whichever is on top
    // fits. operator delete must work out the chain in the same way.
    if (grains < spareFrames.size() && spareFrames[grains])
        return std::exchange(spareFrames[grains], spareFrames[grains]->next);
    return ::operator new((grains + 1) * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t grains = size / kFrameGrain;
    if (grains >= spareFrames.size()) return ::operator delete(frame);
    spareFrames[grains] = new (frame) SpareFrame{spareFrames[grains]};
}

void Routine::Advance(Wait::Pass pass, const bool& stopped) {
    while (!IsFinished() && !stopped) {
        promise_type& promise = frame.promise();
        if (promise.inner) {
            promise.inner->Advance(pass, stopped);
            // The inner routine may have finished in the very step that stopped the whole, and
            // then the outer one must not resume.
            if (!promise.inner->IsFinished() || stopped) return;
        } else if (!promise.wait.IsOver(pass)) {
            return;
        }
        promise.inner = nullptr;
        frame.resume();
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        // A new inner routine takes its first step at once, in this same pass; a plain wait or the
        // end leaves the loop.
        if (!promise.inner) return;
    }
}

bool RoutineHandle::IsDone() const {
    return !Scheduler::IsRunning(id);
}

void RoutineHandle::Stop() const {
    Scheduler::Stop(id);
}
