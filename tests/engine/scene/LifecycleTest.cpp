/*
 * Follows scene objects through loading, waking, starting, frames, switching, copying and
 * destruction. Many tests hang a reaction on a Probe hook, load a small family of objects, step
 * the engine and compare the trace, which TakeTrace empties so that the next comparison covers
 * only what came after it. Reactions must be set before the load or step that fires them. Others
 * count frame hooks against the clock or check positions through parents.
 */
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { Probe::Prepare(); }

    void LoadFamily() {
        LoadObjects(R"({"A": {"Probe": {}, "children": {"B": {"Probe": {}}, "Off": {"active": false, "Probe": {}}}},
                        "C": {"Probe": {"notesFrames": true}}})");
    }
};

TEST_F(Lifecycle, ObjectsWakeAndStartInTheFilesOrder) {
    LoadFamily();
    // Waking and enabling come in pairs per object during the load, while starting waits for the
    // first step. Off is inactive and gets neither.
    EXPECT_EQ(Probe::TakeTrace(), "A.wake A.enable B.wake B.enable C.wake C.enable");
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "A.start B.start C.start C.frame C.frame");
}

TEST_F(Lifecycle, HooksFireOncePerRealChange) {
    LoadFamily();
    Step();
    Probe::TakeTrace();
    // Traced call by call: A is already on, so nothing; switching A off disables B with it; B and
    // Off then change under an inactive parent, so nothing; switching A on enables A and wakes
    // Off, while B stays off by its own switch.
    At("A").SetActive(true);
    At("A").SetActive(false);
    At("A/B").SetActive(false);
    At("A/Off").SetActive(true);
    At("A").SetActive(true);
    At("C").Find<Probe>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.disable B.disable A.enable Off.wake Off.enable C.disable Off.start");
}

TEST_F(Lifecycle, AHookMaySwitchWhatHasNotHadItsTurn) {
    // C is switched before the loader reaches it, so it wakes here and must not wake again in its
    // turn.
    Probe::reactions["A.wake"] = [](Probe&) {
        At("C").SetActive(true);
        At("C").SetActive(false);
    };
    // A goes off before B's turn, so B does not wake.
    Probe::reactions["A.enable"] = [](Probe& self) { self.Owner().SetActive(false); };
    LoadFamily();
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.wake C.wake C.enable C.disable A.enable A.disable");
}

TEST_F(Lifecycle, AnErrorInAHookIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Probe::reactions["B.start"] = [](Probe&) { throw Error("broken fin"); };
    LoadFamily();
    Step();
    expectedErrors = 1;
    EXPECT_EQ(Logged("broken fin [A/B (Probe)]"), 1);
    EXPECT_TRUE(Probe::TakeTrace().ends_with("C.start C.frame"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndLeavesLinksFalse) {
    LoadFamily();
    Step();
    const Ref<Probe> probe = At("A/B").Find<Probe>();
    Event<const std::string&> event;
    event.Add(probe.Get(), &Probe::Note);
    At("A").Destroy();
    EXPECT_TRUE(probe);

    Probe::TakeTrace();
    // C's frame comes first because destruction waits for the frame's end; then the whole branch
    // is disabled before its first destroy hook.
    Step();
    event.Raise("heard");
    EXPECT_EQ(Probe::TakeTrace(), "C.frame A.disable B.disable A.destroy B.destroy");

    // New objects take over the freed slots.
    for (int i = 0; i < 10; ++i) Scene::Create("New").Add<Probe>();
    // A link must not come to mean the object that now sits in its slot.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("late"), Error);
}

namespace {

/// Counts the calls of a hook that a type overrides.
class HookCounter : public Component {
public:
    int calls = 0;
};

// Each overrides one hook, and calls its base there, as an override may.
class FixedStepCounter : public HookCounter {
    void OnFixedStep() override {
        Component::OnFixedStep();
        ++calls;
    }
};

class FrameCounter : public HookCounter {
    void OnFrame() override {
        Component::OnFrame();
        ++calls;
    }
};

class LateFrameCounter : public HookCounter {
    void OnLateFrame() override {
        Component::OnLateFrame();
        ++calls;
    }
};

class OverlayCounter : public HookCounter {
    void OnOverlay() override {
        Component::OnOverlay();
        ++calls;
    }
};

/// Overrides nothing itself, and has its base's hook called.
class InheritedLateFrameCounter : public LateFrameCounter {};

template <class Counter>
HookCounter& AddCounter(SceneObject& object) {
    return object.Add<Counter>();
}

}  // namespace

// Each hook that a type may override, in a type added by code and in one that content names. Of two components of a
// type, one is there two frames before the other; each has its hook called once a frame or once a fixed step.
TEST_F(Lifecycle, EveryComponentThatOverridesAFrameHookHasItCalledThoughItCallsTheBase) {
    Types::Add<FixedStepCounter, FrameCounter, LateFrameCounter, OverlayCounter, InheritedLateFrameCounter>();
    struct Case {
        std::string type;
        std::function<HookCounter&(SceneObject&)> add;
        bool fixed = false;
    };
    const std::vector<Case> cases = {
        {"FixedStepCounter", AddCounter<FixedStepCounter>, true},
        {"FrameCounter", AddCounter<FrameCounter>},
        {"LateFrameCounter", AddCounter<LateFrameCounter>},
        {"OverlayCounter", AddCounter<OverlayCounter>},
        {"InheritedLateFrameCounter", AddCounter<InheritedLateFrameCounter>},
    };
    int named = 0;
    for (const Case& tried : cases) {
        for (const bool byContent : {false, true}) {
            SCOPED_TRACE(tried.type + (byContent ? " named by content" : " added by code"));
            // Counts the fixed steps or the frames so far. Rounding keeps a quotient that falls
            // just short of a whole number from losing a step.
            const auto occasions = [&] {
                return tried.fixed ? std::lround(Clock::FixedNow() / Clock::kFixedStep) : Clock::FrameCount();
            };
            const auto make = [&](const std::string& name) -> const HookCounter& {
                if (!byContent) return tried.add(Scene::Create(name));
                LoadObjects(R"({")" + name + R"(": {")" + tried.type + R"(": {}}})");
                return At(name).Require<HookCounter>();
            };
            const HookCounter& early = make("A" + std::to_string(named));
            // Read after the component exists, so both counts begin together.
            const auto earlyFrom = occasions();
            Step(2);
            // Objects of earlier rounds stay in the scene, so the number advances here and keeps
            // names distinct; both of a round share it.
            const HookCounter& late = make("B" + std::to_string(named++));
            const auto lateFrom = occasions();
            Step(4);
            EXPECT_EQ(early.calls, occasions() - earlyFrom);
            EXPECT_EQ(late.calls, occasions() - lateFrom);
            // Without this a hook that is never called would pass with no fixed steps, 0 equal to
            // 0.
            EXPECT_GT(late.calls, 0);
        }
    }
}

TEST_F(Lifecycle, AnObjectMayDestroyItsParentFromItsOwnHook) {
    // Destroying A reaches back to B, whose destruction is already under way and must not run
    // twice; Off goes with A and C remains.
    Probe::reactions["B.destroy"] = [](Probe&) { At("A").DestroyNow(); };
    LoadFamily();
    At("A/B").DestroyNow();
    Step();
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

TEST_F(Lifecycle, AComponentThatRemovesItselfAsItWakesDoesNotCostTheNextItsTurn) {
    Probe::reactions["A.wake"] = [](Probe& self) {
        if (self.number == 1) self.DestroyNow();
    };
    LoadObjects(R"({"A": {"Probe": {"number": 1}, "Probe#2": {}}})");
    // The first probe leaves without being enabled; the second still wakes and is enabled.
    EXPECT_EQ(Probe::TakeTrace(), "A.wake A.destroy A.wake A.enable");
}

TEST_F(Lifecycle, ADestroyHookMayRearrangeTheChildrenButNothingJoinsTheDestroyed) {
    Probe::reactions["B.destroy"] = [](Probe&) {
        At("A/Off").SetParent(&At("C"), Keep::Local);
        Scene::Create("Late", &At("A"));
    };
    LoadFamily();
    SceneObject& gone = At("A");
    gone.DestroyNow();
    EXPECT_THROW(gone.SetParent(&At("C"), Keep::Local), ArgumentError);
    EXPECT_THROW(At("C").SetParent(&gone, Keep::Local), ArgumentError);
    Step();
    // C and Off remain: Off was moved out in time, and Late does not survive under the destroyed
    // A.
    EXPECT_EQ(Scene::ObjectCount(), 2);
    EXPECT_EQ(At("C").ChildCount(), 1);
}

TEST_F(Lifecycle, ACopyIsPlacedBeforeItWakesAndLinksIntoItself) {
    Resources::Override("templates/Other.json", "{}");
    Resources::Override("templates/Pair.json", R"({
        "Probe": {"number": 4, "object": "templates/Other", "others": ["Twin"],
                  "wired": [{"call": "Probe.Ping", "on": "Twin"}, {"call": "Probe.Hide", "with": "Twin"}]},
        "children": {"Twin": {"Probe": {"object": ".."}}}})");
    LoadObjects(R"({"Shelf": {"position": [10, 0], "scale": 2}})");
    SceneObject& original = Resources::Template("templates/Pair");
    EXPECT_EQ(Probe::TakeTrace(), "");

    Vec3 wokeAt;
    Probe::reactions["Pair.wake"] = [&](Probe& self) { wokeAt = self.Owner().Position(); };
    Probe& copy = Scene::Copy(*original.Find<Probe>(), {.parent = &At("Shelf"), .position = Vec3(14, 2, 0)});
    EXPECT_EQ(wokeAt, Vec3(14, 2, 0));
    // Shelf is at x = 10 with scale 2, so (14, 2) becomes ((14 - 10) / 2, 2 / 2) = (2, 1).
    EXPECT_EQ(copy.Owner().LocalPosition(), Vec3(2, 1, 0));
    EXPECT_EQ(copy.number, 4);
    // A link out of the copied tree keeps its target; links within it move over to the copy.
    EXPECT_EQ(copy.object.Get(), &Resources::Template("templates/Other"));
    EXPECT_EQ(&copy.others[0]->Owner(), &At("Shelf/Pair/Twin"));
    EXPECT_EQ(copy.others[0]->object.Get(), &copy.Owner());

    Probe::TakeTrace();
    copy.wired.Raise();
    EXPECT_EQ(Probe::TakeTrace(), "Twin.ping Twin.disable");
    EXPECT_TRUE(original.Child(0).IsActive());
}

TEST_F(Lifecycle, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenTheyLeaveIt) {
    LoadObjects(
        R"({"Arm": {"position": [1, 1], "angles": 90, "scale": 2, "children": {"Hand": {"position": [3, 0]}}}})");
    SceneObject& hand = At("Arm/Hand");
    // The offset 3 is doubled to 6 and turned to point up, so the hand is at (1, 1 + 6). The half
    // turn about y below sends it to 1 - 6 = -5.
    EXPECT_LT((hand.Position() - Vec3(1, 7, 0)).Length(), 1e-5);
    At("Arm").SetLocalAngles({0, 180, 0});
    EXPECT_LT((hand.Position() - Vec3(-5, 1, 0)).Length(), 1e-5);

    hand.SetParent(nullptr, Keep::World);
    EXPECT_LT((hand.LocalPosition() - Vec3(-5, 1, 0)).Length(), 1e-5);
    EXPECT_EQ(hand.LocalScale(), Vec3::All(2));
    EXPECT_NEAR(hand.LocalAngles().y, 180, 1e-3);
}
