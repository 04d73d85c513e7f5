/*
 * Drives results, tasks and routines through success, failure, cancellation and shutdown, and
 * checks what reaches whom. Callbacks append letters to one string, so a single comparison shows
 * both which of them ran and in what order. Callbacks of a result run inside the call that ends
 * it, while routines and delayed callbacks need the engine to be stepped.
 */
#include <gmock/gmock.h>

#include "core/Quenvale/Async/AsyncOperation.h"
#include "core/Quenvale/Async/ExtensionMethods.h"
#include "core/Quenvale/Async/RoutineExtensions.h"
#include "core/Quenvale/Async/RoutineRunner.h"
#include "support/EngineTest.h"

using namespace Quenvale::Async;

namespace {

struct Async : EngineTest {
    std::function<void()> Noting(char letter) {
        return [=, this] { heard += letter; };
    }

    // The routine holds the outcome by reference, so the result passed in must outlive it.
    Routine NoteAfter(const Waitable& outcome, char letter) {
        co_await Wait::For(outcome);
        heard += letter;
    }

    std::string heard;
    AsyncResult<int> result;
};

Task<int> Doubled(Task<int> task) {
    const int value = co_await task;
    co_return 2 * value;
}

// The unnamed pointer lives in the coroutine's frame and is released only when that frame is
// destroyed.
Task<> HoldForAWhile(std::shared_ptr<int>) {
    const Task<> delay = Tasks::Delay(10);
    co_await delay;
}

Routine Nothing() {
    co_return;
}

}  // namespace

TEST_F(Async, TheFirstOutcomeHoldsAndReachesCallbacksTasksAndRoutines) {
    // Complete listeners run before success listeners. The 's' joins the success list before its
    // turn and is heard; the '!' joins the complete list after its turn and is not.
    result.OnComplete().Add([&] { result.OnSuccess().Add(Noting('s')); });
    result.OnSuccess().Add([&] { result.OnComplete().Add(Noting('!')); });
    result.OnSuccessResult().Add([&](int value) { heard += std::to_string(value); });
    const Task<int> doubled = Doubled(result.Task());
    RoutineRunner::StartRoutine(NoteAfter(result, 'r'));
    Step(2);

    // Only the first outcome counts: 4 reaches the callbacks and is doubled to 8, while 5 and the
    // late error are dropped.
    result.Complete(4).Complete(5).FailWithError("late");
    // A callback added after the end runs at once, so 'l' comes before the 'r' of the routine,
    // which resumes in the next step.
    result.OnSuccess().Add(Noting('l'));
    result.OnError().Add([&](const std::string& error) { heard += error; });
    Step();
    EXPECT_EQ(heard, "s4lr");
    EXPECT_EQ(doubled.Result(), 8);
}

TEST_F(Async, FailuresReachTheTaskAndOnlyTheMatchingCallbacks) {
    const auto failed = AsyncResult<bool>::CreateAlreadyFailed("no", true);
    failed->OnSuccess().Add(Noting('!'));
    failed->OnComplete().Add(Noting('c'));
    failed->OnError().Add([&](const std::string& error) { heard += error; });
    AsyncOperation::CreateAlreadyFailed("pe")->OnError().Add([&](const std::string& error) { heard += error; });
    EXPECT_EQ(heard, "cnope");
    EXPECT_TRUE(failed->Result());
    // A failure given as text has no exception to rethrow, so the task throws this error instead.
    // With a cause, as below, it throws the cause.
    EXPECT_THROW(failed->Task().Result(), Quenvale::InvalidOperationError);

    const Task<int> task = result.Task();
    const auto cause = std::make_exception_ptr(ArgumentError("bad"));
    // The call that fails the result also throws the cause to its caller. The second call finds
    // the result ended and does nothing.
    EXPECT_THROW(result.FailWithException(cause), ArgumentError);
    EXPECT_NO_THROW(result.FailWithException(cause));
    EXPECT_EQ(result.Error(), "ArgumentError: bad");
    EXPECT_THROW(task.Result(), ArgumentError);
}

TEST_F(Async, ACancelOrACallbacksErrorLeavesTheResultPending) {
    const Task<int> task = result.Task();
    result.Cancel();
    EXPECT_TRUE(task.IsCanceled() && result.Canceled());

    const Callback failing = [] { throw Error("broken"); };
    result.OnComplete().Add(failing);
    EXPECT_THROW(result.Complete(1), Error);
    // The callback's error escapes from Complete before the result counts as completed, so once
    // the callback is removed a second Complete can still end it.
    EXPECT_FALSE(result.Completed());
    result.OnComplete().Remove(failing);
    EXPECT_TRUE(result.Complete(2).Completed());
}

TEST_F(Async, ABridgedTaskEndsItsResultAndReportsItsError) {
    const TaskSource<int> good, bad;
    const auto succeeding = ExtensionMethods::AsAsyncResult(good.GetTask());
    const auto failing = AsyncResult<int>::FromTask(bad.GetTask());
    good.SetResult(3);
    bad.Cancel();
    expectedErrors = 1;
    EXPECT_EQ(succeeding->Result(), 3);
    EXPECT_TRUE(failing->Completed() && failing->HadError() && failing->Exception());
}

TEST_F(Async, BridgesReturnAtOnceWhenTheTaskFailedBeforeTheyWereCalled) {
    const TaskSource<int> source;
    source.SetError(std::make_exception_ptr(Quenvale::InvalidOperationError("gone")));
    const Task<int> failed = source.GetTask();
    const auto raising = []() -> Task<int> { throw ArgumentError("raised"); };
    const auto failing = []() -> Task<int> {
        throw ArgumentError("failed");
        // Never reached, but it makes the lambda a coroutine, so its error lands in the task. The
        // lambda above is a plain function and throws before there is a task.
        co_return 0;
    };

    std::vector<std::shared_ptr<AsyncResult<int>>> results;
    EXPECT_NO_THROW(results.push_back(AsyncResult<int>::FromTask(failed)));
    EXPECT_NO_THROW(results.push_back(ExtensionMethods::AsAsyncResult(failed)));
    EXPECT_NO_THROW(results.push_back(AsyncResult<int>::FromTask(raising)));
    EXPECT_NO_THROW(results.push_back(AsyncResult<int>::FromTask(failing)));
    EXPECT_NO_THROW(ExtensionMethods::FireAndForget(failed));
    // Four bridges and one FireAndForget report an error each. Three of them were given the task
    // that failed with "gone".
    expectedErrors = 5;

    std::vector<std::string> errors;
    for (const auto& bridged : results) errors.push_back(bridged->Error());
    EXPECT_THAT(errors,
                testing::ElementsAre("Quenvale.InvalidOperationError: gone", "Quenvale.InvalidOperationError: gone",
                                     "ArgumentError: raised", "ArgumentError: failed"));
    EXPECT_EQ(Logged("gone"), 3);
}

TEST_F(Async, ATaskThatIsStillWaitingAtShutdownIsFreed) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    // The returned task is dropped, yet the waiting coroutine lives on until the engine goes.
    HoldForAWhile(std::move(held));
    Step(2);
    EXPECT_FALSE(watched.expired());
    engine.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Async, DelayedCallbacksComeInTheirFrames) {
    using namespace RoutineExtensions;
    Component& host = *RoutineRunner::Instance();
    EXPECT_FALSE(WaitToExecute(host, -1, Noting('a')));
    const auto never = [] { return false; };
    ExecuteOnConditionOrAfterTime(host, never, 0, Noting('b'));
    ExecuteAtEndOfFrame(host, Noting('d'));
    ExecuteAfterFrames(host, 0, Noting('c'));
    ExecuteAfterFrames(host, 2, Noting('e'));
    WaitToExecute(host, 0.06f, Noting('f'));
    ExecuteOnConditionOrAfterTime(host, never, 0.08f, Noting('g'), true);
    for (int frame = 0; frame < 5; ++frame) {
        heard += '|';
        Step();
    }
    // A negative or zero time runs the callback before the first frame. Zero frames means the
    // first step, ahead of the end of that frame, so 'c' precedes 'd'; two frames means the third
    // step.
    EXPECT_EQ(heard, "ab|cd||e|f|g");
}

TEST_F(Async, AKeyRunsOneRoutineAndIsFreeOnceThatEnds) {
    RoutineRunner::StartRegisteredRoutine(this, NoteAfter(result, 'a'));
    // With true as the last argument a key in use refuses the new routine. Without it, the new
    // routine replaces the old one, so only 'b' is heard.
    EXPECT_THROW(RoutineRunner::StartRegisteredRoutine(this, Nothing(), true), Quenvale::OperationCanceledError);
    RoutineRunner::StartRegisteredRoutine(this, NoteAfter(result, 'b'));
    EXPECT_TRUE(RoutineRunner::HasRegisteredRoutine(this));
    result.Complete(0);
    Step(2);
    EXPECT_EQ(heard, "b");
    EXPECT_FALSE(RoutineRunner::HasRegisteredRoutine(this));

    RoutineRunner::StartRegisteredRoutine(this, Nothing());
    EXPECT_FALSE(RoutineRunner::StopRegisteredRoutine(this));

    const AsyncResult<int> pending;
    RoutineRunner::StartRegisteredRoutine(this, NoteAfter(pending, 'c')).Stop();
    Step();
    EXPECT_TRUE(RoutineRunner::HasRegisteredRoutine(this)) << "stopped through its handle, not through its key";
    EXPECT_TRUE(RoutineRunner::StopRegisteredRoutine(this));
    EXPECT_FALSE(RoutineRunner::HasRegisteredRoutine(this));
}
