/*
 * Checks when routines, delayed calls and tasks resume, and what ends them: their component's
 * destruction, an error or a cancellation. The fixture adds one Probe and runs a step, so a test
 * begins at frame 1 with an empty trace. The helper coroutines report through references into the
 * test's locals or through the trace, so the test must step the engine before it compares. The
 * last test joins them to Preferences, whose writes must vanish with the step that raised.
 */
#include "engine/async/Tasks.h"
#include "engine/base/Error.h"
#include "engine/preferences/PreferenceDevice.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Probe.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/RecordingDevice.h"

namespace {

class Routines : public EngineTest {
protected:
    Routines() {
        Probe::Prepare();
        probe = Scene::Create("P").Add<Probe>();
        Step();
        Probe::TakeTrace();
    }

    Ref<Probe> probe;
};

Routine NoteFrames(Probe& probe) {
    // Has no end of its own; it goes on until its object stops it.
    while (true) {
        probe.Note("tick");
        co_await Wait::NextFrame();
    }
}

Routine FailLater() {
    co_await Wait::NextFrame();
    throw Error("snapped");
}

Routine EveryWait(std::vector<std::int64_t>& frames) {
    const auto note = [&] { frames.push_back(Clock::FrameCount()); };
    co_await Wait::NextFrame();
    note();
    co_await Wait::EndOfFrame();
    note();
    co_await Wait::EndOfFrame();
    note();
    co_await Wait::Seconds(0.49f);
    note();
    const auto isLate = [] { return Clock::FrameCount() >= 40; };
    co_await Wait::Until(isLate);
    note();
    Routine inner = FailLater();
    co_await inner;
    // Not reached: the error of the inner routine passes through the await, so frames holds five
    // entries, not six.
    note();
}

/// Walks a step a frame, and counts its steps in itself too, as a component's task may after a wait.
class Walker : public Component {
public:
    Task<> Walk(int& steps) {
        for (int i = 0; i < 2; ++i) {
            co_await Tasks::NextFrame();
            // Counted outside the component, so the test can read it after the walker is gone.
            ++steps;
            // Touches the component after a wait, which is why the task must end with it.
            ++ownSteps;
        }
    }

    int ownSteps = 0;
};

/// The same walk, by a function that is given its walker first.
Task<> WalkOf(Walker& walker, int& steps) {
    for (int i = 0; i < 2; ++i) {
        co_await Tasks::NextFrame();
        ++steps;
        ++walker.ownSteps;
    }
}

Task<> WalkOfRef(Ref<Walker> walker, int& steps) {
    for (int i = 0; i < 2; ++i) {
        co_await Tasks::NextFrame();
        ++steps;
        ++walker->ownSteps;
    }
}

/// Awaits another component's walk, and notes how it ended.
class Waiter : public Component {
public:
    Task<> Await(Task<> walk) {
        try {
            co_await walk;
            heard = "walked";
        } catch (const TaskCanceledError&) {
            heard = "cancelled";
        }
    }

    std::string heard;
};

/// Stores a coin and asks for a commit, then raises.
void Spend() {
    Preferences::SetInt("coins", 1);
    Preferences::Commit();
    throw Error("spilt");
}

Routine SpendInRoutine(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    Spend();
}

Task<> SpendInTask(Task<> first) {
    // A finished task lets this go on at once; otherwise it is resumed when the other task ends.
    co_await first;
    Spend();
}

Task<> SpendInTaskAfterAFrame() {
    co_await Tasks::NextFrame();
    Spend();
}

}  // namespace

TEST_F(Routines, EachWaitEndsInItsFrameAndAnInnerErrorEndsTheWhole) {
    std::vector<std::int64_t> frames;
    const RoutineHandle handle = probe->StartRoutine(EveryWait(frames));
    Step(60);
    // The first step is frame 2. The second end of frame has to be that of frame 3, and 0.49 s
    // from there take 30 frames.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 2, 3, 33, 40}));
    EXPECT_TRUE(handle.IsDone());
    expectedErrors = 1;
}

TEST_F(Routines, StopWithTheirObjectEvenInMidStep) {
    probe->StartRoutine(NoteFrames(*probe));
    probe->StartRoutine(NoteFrames(*probe));
    // Disabling the probe does not stop its routines, but it does keep later switches of the
    // object out of the trace.
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "P.tick P.tick P.disable P.tick P.tick");

    // Switching off stops both routines, the running one and the one still to come in this frame,
    // and switching on again does not bring them back.
    Probe::reactions["P.tick"] = [](Probe& self) {
        self.Owner().SetActive(false);
        self.Owner().SetActive(true);
    };
    Step(3);
    EXPECT_EQ(Probe::TakeTrace(), "P.tick");

    probe->StartRoutine(NoteFrames(*probe));
    // Set after the start, because the first tick happens at once and would use it up.
    Probe::reactions["P.tick"] = [](Probe& self) { self.Owner().DestroyNow(); };
    Step(3);
    EXPECT_EQ(Probe::TakeTrace(), "P.tick P.tick P.destroy");
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveAndNeverRunAtOnce) {
    probe->Owner().SetActive(false);
    Probe::TakeTrace();
    // The new call with delay 0 waits for the next frame instead of running again in the same one.
    Probe::reactions["P.ping"] = [](Probe& self) { self.CallLater(&Probe::Ping, 0); };
    probe->CallLater(&Probe::Ping, 0);
    EXPECT_EQ(Probe::TakeTrace(), "");
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "P.ping");
    EXPECT_TRUE(probe->IsCallPending(&Probe::Ping));
    probe->CancelCalls(&Probe::Ping);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "");
    EXPECT_THROW(probe->CallLater(&Button::Click, 0), ArgumentError) << "a method of another type";
}

TEST_F(Routines, AStallIsShortForTheWorldButNotForTheWallClock) {
    const DateTime before = WallClock::Now();
    engine->RunFrame(30);
    EXPECT_EQ(Clock::FrameTime(), Clock::kLongestFrame);
    EXPECT_EQ((WallClock::Now() - before).Seconds(), 30);
}

TEST(Dates, ExistOnlyWhereTheCalendarHasThemAndStopAtItsEnds) {
    EXPECT_FALSE(DateTime::FromCalendar({2025, 2, 29}));
    // 257 would pass as January if it were cut to eight bits.
    EXPECT_FALSE(DateTime::FromCalendar({2025, 257, 1}));
    EXPECT_EQ(DateTime::FromCalendar({}), DateTime::Min());
    const CalendarTime next =
        (*DateTime::FromCalendar({2024, 2, 28, 23, 59, 30}) + TimeSpan::FromSeconds(45)).ToCalendar();
    // 30 s + 45 s passes midnight by 15 s, into the leap day of 2024.
    EXPECT_EQ((std::array{next.month, next.day, next.hour, next.second}), (std::array{2, 29, 0, 15}));
    EXPECT_EQ((DateTime::Min() + TimeSpan::FromHours(1e30)).ToCalendar().year, 9999);
}

// A member function, and a function given the component or a `Ref` to it first, each end with the component. Whoever
// awaits the task that ended is woken with the cancellation.
TEST_F(Routines, ATaskOfAComponentEndsWithItCancelledAndOthersGoOn) {
    const std::vector<std::pair<std::string, std::function<Task<>(Walker&, int&)>>> forms = {
        {"member", [](Walker& walker, int& steps) { return walker.Walk(steps); }},
        {"component first", WalkOf},
        {"Ref first", [](Walker& walker, int& steps) { return WalkOfRef(walker, steps); }},
    };
    for (const auto& [form, walk] : forms) {
        SCOPED_TRACE(form);
        int kept = 0, lost = 0;
        Walker& stays = Scene::Create("Stays").Add<Walker>();
        const Task<> going = walk(stays, kept);
        SceneObject& goes = Scene::Create("Goes");
        const Task<> ended = walk(goes.Add<Walker>(), lost);
        Waiter& waiter = Scene::Create("Waits").Add<Waiter>();
        const Task<> waiting = waiter.Await(ended);
        // Both walks are at their first wait here, so lost is still 0.
        goes.DestroyNow();
        Step(3);
        EXPECT_EQ(kept, 2);
        EXPECT_EQ(stays.ownSteps, 2);
        EXPECT_TRUE(going.IsCompleted());
        EXPECT_EQ(lost, 0);
        EXPECT_TRUE(ended.IsCanceled());
        EXPECT_EQ(waiter.heard, "cancelled");
        // The waiter caught the cancellation, so its own task ends normally.
        EXPECT_TRUE(waiting.IsCompleted() && !waiting.IsFaulted());
    }
}

// Each case starts in a frame hook, and stores a coin, asks for a commit and raises, in its first step or a later one.
// Every hook counts itself in a value of its own, which stays; nothing else does, and nothing is stored.
TEST_F(Routines, AStepThatRaisesTakesBackItsWritesAndItsCommit) {
    RecordingDevice& device = Devices::Install<PreferenceDevice>(std::make_unique<RecordingDevice>());
    const TaskSource<> done, wake;
    done.SetResult();
    const auto hook = [] { Preferences::SetInt("hooks", Preferences::GetInt("hooks") + 1); };
    std::vector<Task<>> tasks;
    struct Case {
        std::string name;
        std::function<void()> start;
        int hooks = 1;
    };
    const std::vector<Case> cases = {
        {"routine, first step", [&] { probe->StartRoutine(SpendInRoutine(0)); }},
        {"routine, after a frame", [&] { probe->StartRoutine(SpendInRoutine(1)); }},
        {"task, first step", [&] { tasks.push_back(SpendInTask(done.GetTask())); }},
        {"task, after a frame", [&] { tasks.push_back(SpendInTaskAfterAFrame()); }},
        {"task, woken by a task", [&] { tasks.push_back(SpendInTask(Tasks::Delay(0))); }},
        {"task, woken by a hook",
         [&] {
             tasks.push_back(SpendInTask(wake.GetTask()));
             // The running reaction has already left the map, so this one takes the same key and
             // fires in the next frame. It ends the wait from inside a hook, whose own count must
             // survive the error of the task it wakes.
             Probe::reactions["P.frame"] = [&](Probe&) {
                 hook();
                 wake.SetResult();
             };
         },
         2},
    };
    // Without it the probe notes no frames and the reactions never fire.
    probe->notesFrames = true;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        Preferences::Reset();
        device.transactions.clear();
        Probe::reactions["P.frame"] = [&](Probe&) {
            hook();
            tried.start();
        };
        Step(3);
        EXPECT_FALSE(Preferences::HasKey("coins"));
        EXPECT_EQ(Preferences::GetInt("hooks"), tried.hooks);
        EXPECT_TRUE(device.transactions.empty());
    }
    EXPECT_EQ(tasks.size(), 4u);
    for (const Task<>& task : tasks) EXPECT_TRUE(task.IsFaulted());
    // The two routine cases; the four tasks keep their error as a fault.
    expectedErrors = 2;
}
