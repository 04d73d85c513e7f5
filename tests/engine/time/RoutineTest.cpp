#include "engine/async/Tasks.h"
#include "engine/base/Error.h"
#include "engine/scene/Probe.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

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
    note();
}

/// Walks a step a frame, and counts its steps in itself too, as a component's task may after a wait.
class Walker : public Component {
public:
    Task<> Walk(int& steps) {
        for (int i = 0; i < 2; ++i) {
            co_await Tasks::NextFrame();
            ++steps;
            ++ownSteps;
        }
    }

    int ownSteps = 0;
};

}  // namespace

TEST_F(Routines, EachWaitEndsInItsFrameAndAnInnerErrorEndsTheWhole) {
    std::vector<std::int64_t> frames;
    const RoutineHandle handle = probe->StartRoutine(EveryWait(frames));
    Step(60);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 2, 3, 33, 40}));
    EXPECT_TRUE(handle.IsDone());
    expectedErrors = 1;
}

TEST_F(Routines, StopWithTheirObjectEvenInMidStep) {
    probe->StartRoutine(NoteFrames(*probe));
    probe->StartRoutine(NoteFrames(*probe));
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "P.tick P.tick P.disable P.tick P.tick");

    Probe::reactions["P.tick"] = [](Probe& self) {
        self.Owner().SetActive(false);
        self.Owner().SetActive(true);
    };
    Step(3);
    EXPECT_EQ(Probe::TakeTrace(), "P.tick");

    probe->StartRoutine(NoteFrames(*probe));
    Probe::reactions["P.tick"] = [](Probe& self) { self.Owner().DestroyNow(); };
    Step(3);
    EXPECT_EQ(Probe::TakeTrace(), "P.tick P.tick P.destroy");
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveAndNeverRunAtOnce) {
    probe->Owner().SetActive(false);
    Probe::TakeTrace();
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
    EXPECT_FALSE(DateTime::FromCalendar({2025, 257, 1}));
    EXPECT_EQ(DateTime::FromCalendar({}), DateTime::Min());
    const CalendarTime next =
        (*DateTime::FromCalendar({2024, 2, 28, 23, 59, 30}) + TimeSpan::FromSeconds(45)).ToCalendar();
    EXPECT_EQ((std::array{next.month, next.day, next.hour, next.second}), (std::array{2, 29, 0, 15}));
    EXPECT_EQ((DateTime::Min() + TimeSpan::FromHours(1e30)).ToCalendar().year, 9999);
}

TEST_F(Routines, ATaskOfAComponentEndsWithItAndOthersGoOn) {
    int kept = 0, lost = 0;
    Walker& stays = Scene::Create("Stays").Add<Walker>();
    const Task<> going = stays.Walk(kept);
    SceneObject& goes = Scene::Create("Goes");
    const Task<> ended = goes.Add<Walker>().Walk(lost);
    goes.DestroyNow();
    Step(3);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(stays.ownSteps, 2);
    EXPECT_TRUE(going.IsCompleted());
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(ended.Status(), TaskStatus::Pending);
}
