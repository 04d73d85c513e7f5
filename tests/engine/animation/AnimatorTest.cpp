/*
 * Plays small animation graphs, written as JSON, on a scene object and checks what they do to its
 * fields, its child and its event handlers. A test loads a graph, sets parameters or starts a
 * state, steps frames, and then reads the driven values and the trace that Probe has gathered.
 * Sixty steps make one second of animation, which the expected values rely on.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace {

enum class TestState { Idle, Off, Swim };
enum class TestParameter { Bite, Open };
enum class OtherGraphState { Idle };

using TestLists =
    NameLists<ListedNames<TestState, NameKind::AnimatorState>, ListedNames<TestParameter, NameKind::AnimatorParameter>,
              ListedNames<OtherGraphState, NameKind::AnimatorState, "fish/Other">>;

}  // namespace

// Stands outside the unnamed namespace because a specialisation must belong to the namespace of
// its template; the constraint limits it to the enums in TestLists.
template <class E>
requires TestLists::kHolds<E>
struct NameList<E> : TestLists::Of<E> {
};

class Animation : public EngineTest {
protected:
    Animation() { Probe::Prepare(); }

    Animator& Load(const std::string& graph) {
        LoadObjects(R"({"A": {"Probe": {}, "Animator": {"graph": )" + graph + R"(}, "children": {"Tail": {}}}})");
        Step();
        // Throws away what was traced while the object started up, so that a test sees just what
        // its own steps cause.
        Probe::TakeTrace();
        return At("A").Require<Animator>();
    }
};

TEST_F(Animation, TracksDriveFieldsAndEventsFireOnceALap) {
    Animator& animator = Load(R"({"states": {"Swim": {"length": 1, "loop": true,
        "tracks": {"Tail:position.y": [[0, 0], [1, 6, "linear"]], "Tail:angles": 30, ":Probe.number": [[0, 2], [1, 4]]},
        "events": [[0, "Ping"], [0.75, "Note", "late"]]}}})");
    At("A/Tail").SetLocalPosition({5, 0, 0});
    animator.Play(TestState::Swim);
    Step(15);
    // Playing the state that is already running must not restart it: 30 steps reach half of the
    // lap and y = 3, whereas a restart would leave 15 steps and y = 1.5.
    animator.Play(TestState::Swim);
    Step(15);
    EXPECT_LT((At("A/Tail").LocalPosition() - Vec3(5, 3, 0)).Length(), 1e-4);
    EXPECT_EQ(At("A/Tail").LocalAngles(), Vec3(0, 0, 30));
    EXPECT_NEAR(At("A").Require<Probe>().number, 3, 1e-4);
    Step(60);
    // At 90 steps the clip is at 1.5 laps: "Ping" came at 0 and again at 1, "late" at 0.75, and
    // its next turn at 1.75 is still ahead.
    EXPECT_EQ(Probe::TakeTrace(), "A.ping A.late A.ping");
}

TEST_F(Animation, ParametersPoseStatesAndTakeTransitions) {
    Animator& animator = Load(R"({"parameters": {"Open": 0.0, "Bite": "trigger"}, "entry": "Gape",
        "states": {"Gape": {"length": 1, "time": "Open", "tracks": {":Probe.number": [[0, 0], [1, 8, "linear"]]}},
                   "Bite": {"length": 0.1, "next": "Gape", "tracks": {":Probe.number": -1}}},
        "transitions": [{"to": "Bite", "when": {"Bite": true}}]})");
    const float& number = At("A").Require<Probe>().number;
    animator.SetFloat(TestParameter::Open, 0.25f);
    Step();
    // Gape takes its time from Open instead of the clock, so 0.25 along a line from 0 to 8 gives
    // 2.
    EXPECT_EQ(number, 2);
    animator.SetTrigger(TestParameter::Bite);
    Step();
    EXPECT_EQ(number, -1);
    Step(10);
    // Bite lasts 6 steps and then goes on to Gape. The trigger was used up by the first
    // transition, or Bite would start again.
    EXPECT_EQ(number, 2);
}

TEST_F(Animation, AnEventThatSwitchesTheObjectOffEndsTheState) {
    Animator& animator = Load(R"({"entry": "Idle", "states": {"Idle": {}, "Other": {},
        "Off": {"length": 0.1, "next": "Other", "events": [[0.1, "Ping"], [0.1, "Note", "too late"]]}}})");
    // Both events are due at the same moment; switching the object off in the first must hold back
    // the second and the move to "Other". Enabled again, the animator begins at its entry state.
    Probe::reactions["A.ping"] = [](Probe& self) { self.Owner().SetActive(false); };
    animator.Play(TestState::Off);
    Step(20);
    At("A").SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "A.ping A.disable A.enable");
    EXPECT_TRUE(animator.IsPlaying(TestState::Idle));
}

TEST_F(Animation, WhatAGraphNamesMustExist) {
    for (const std::string state :
         {R"("tracks": {"Fin:scale": 1})", R"("tracks": {":Probe.numbr": 1})", R"("next": "Nap")",
          R"("events": [[0, "Pong"]])", R"("events": [[2, "Ping"]])", R"("time": "Open")"}) {
        EXPECT_THROW(Load(R"({"states": {"Idle": {)" + state + "}}}"), ContentError) << state;
    }
}

TEST_F(Animation, WithAReachThePoseWaitsForACameraButEventsDoNot) {
    LoadObjects(R"({"Eye": {"Camera": {"size": 5}},
        "A": {"position": [0, 9], "Probe": {}, "Animator": {"reach": 2, "graph": {"entry": "Grow", "states": {
            "Grow": {"length": 0.1, "tracks": {":Probe.number": [[0, 1], [0.1, 7]]}, "events": [[0.1, "Ping"]]}}}}}})");
    const float& number = At("A").Require<Probe>().number;
    Step(20);
    EXPECT_TRUE(Probe::TakeTrace().ends_with("A.ping"));
    EXPECT_EQ(number, 0);
    // The camera sees up to y = 5. With a reach of 2 the object at 9 stops at 7 and stays unposed,
    // while at 6 it extends down to 4 and takes the pose of the last key.
    At("A").SetPosition({0, 6, 0});
    Step();
    EXPECT_EQ(number, 7);
}

TEST_F(Animation, ANameListedForAnotherGraphIsLoggedEvenWhereTheGraphHasIt) {
    Animator& animator = Load(R"({"entry": "Idle", "states": {"Idle": {}}})");
    animator.Restart(TestState::Idle);
    EXPECT_EQ(Logged("is listed for"), 0);
    animator.Restart(OtherGraphState::Idle);
    EXPECT_EQ(Logged("is listed for the animation fish/Other"), 1);
}
