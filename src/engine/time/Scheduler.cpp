/*
 * Holds the started routines and the delayed calls of components and runs those that are due.
 * Start runs a routine's first step at once, and RunRoutines advances it in later passes.
 * Finishing or stopping only marks a routine as ended; DropEnded destroys it afterwards. Delayed
 * calls are likewise cleared of their owner first and swept out at the end of RunDelayedCalls,
 * because the code being run may start, stop or cancel others in the middle of a walk.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <list>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedMethod.h"

struct Scheduler::Running {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine routine;
    bool ended = false;
};

// Lists, because a routine that starts another must stay where it is. Nodes move between them and are never freed.
struct Scheduler::Lists {
    std::list<Running> running;
    std::list<Running> spare;
};

Scheduler::Lists Scheduler::lists;

namespace {

struct DelayedCall {
    bool Is(const Component& component, const DelayedMethod& wanted) const {
        return owner.Get() == &component && method == wanted;
    }

    Ref<Component> owner;
    DelayedMethod method;
    double due;
};

std::vector<DelayedCall> delayedCalls;
std::uint64_t lastId = 0;
std::int64_t endPasses = 0;

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (lists.spare.empty()) lists.spare.resize(16);
    lists.running.splice(lists.running.end(), lists.spare, lists.spare.begin());
    Running& running = lists.running.back();
    // Ids begin at 1, so a default handle, with id 0, matches no routine. The assignment also
    // resets `ended` on a reused node.
    running = {++lastId, owner, std::move(routine)};
    // Counted before the first step, since that step may already end the routine and take the
    // count down again.
    ++owner.routineCount;
    Advance(running, Wait::Pass::Frame);
    return RoutineHandle(running.id);
}

bool Scheduler::IsRunning(std::uint64_t id) {
    const auto found = std::ranges::find(lists.running, id, &Running::id);
    return found != lists.running.end() && !found->ended;
}

void Scheduler::Stop(std::uint64_t id) {
    const auto found = std::ranges::find(lists.running, id, &Running::id);
    if (found != lists.running.end()) End(*found);
}

void Scheduler::StopAll(Component& owner) {
    for (Running& running : lists.running) {
        if (running.owner.Get() == &owner) End(running);
    }
}

void Scheduler::Advance(Running& running, Wait::Pass pass) {
    const Undo::Step step;
    try {
        // `ended` goes in by reference, so a Stop made during the step is seen as soon as the
        // coroutine suspends.
        running.routine.Advance(pass, running.ended);
        if (running.routine.IsFinished()) End(running);
    } catch (const std::exception& error) {
        step.RollBack();
        End(running);
        Log::ReportEscaped(error, running.owner.Get());
    }
}

// May be called repeatedly for one routine; the exchange lets the owner's count fall only once.
// The coroutine is left alive here because it may be the one calling.
void Scheduler::End(Running& running) {
    if (!std::exchange(running.ended, true) && running.owner) --running.owner->routineCount;
}

void Scheduler::RunRoutines(Wait::Pass pass) {
    if (pass == Wait::Pass::EndOfFrame) ++endPasses;
    for (Running& running : lists.running) {
        if (!running.ended) Advance(running, pass);
    }
}

std::int64_t Scheduler::EndPassCount() {
    return endPasses;
}

void Scheduler::DropEnded() {
    // `next` moves on before the splice, which would otherwise carry the walk over into the spare
    // list.
    for (auto next = lists.running.begin(); next != lists.running.end();) {
        const auto running = next++;
        if (!running->ended) continue;
        running->routine = {};
        lists.spare.splice(lists.spare.begin(), lists.running, running);
    }
}

void Scheduler::CallLater(Component& owner, const DelayedMethod& method, float seconds) {
    delayedCalls.push_back({owner, method, Clock::PreciseNow() + seconds});
}

bool Scheduler::IsCallPending(const Component& owner, const DelayedMethod& method) {
    return std::ranges::any_of(delayedCalls, [&](const DelayedCall& call) { return call.Is(owner, method); });
}

void Scheduler::CancelCalls(const Component& owner, const DelayedMethod& method) {
    for (DelayedCall& call : delayedCalls) {
        if (call.Is(owner, method)) call.owner = nullptr;
    }
}

void Scheduler::RunDelayedCalls() {
    // The count is fixed beforehand, so calls added by the methods wait for the next run. Indices
    // and a copy of the method are used because such an addition may move the vector's elements.
    for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        if (delayedCalls[i].due > Clock::PreciseNow()) continue;
        const DelayedMethod method = delayedCalls[i].method;
        // The owner is cleared before the call, so the method no longer finds itself pending and
        // may ask for itself again.
        if (Component* owner = std::exchange(delayedCalls[i].owner, nullptr).Get()) {
            Log::Guard(owner, [&] { method.Call(*owner); });
        }
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Clear() {
    lists.running.clear();
    delayedCalls.clear();
}
