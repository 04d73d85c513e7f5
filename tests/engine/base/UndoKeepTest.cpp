#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/UndoKeep.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class UndoKeepTest : public EngineTest {
protected:
    UndoKeepTest() { Probe::Prepare(); }

    template <class Action>
    void Raising(Action action) {
        Log::Guard(nullptr, [&] {
            action();
            throw Error("The step failed");
        });
        ++expectedErrors;
    }
};

TEST_F(UndoKeepTest, AFieldGoesBackWithTheStepThatRaisedTheLatestFirstAndStaysWithOneThatEnded) {
    Probe& probe = Scene::Create("Probe").Add<Probe>();
    Log::Guard(nullptr, [&] {
        Undo::Keep(probe, probe.number);
        probe.number = 2;
        Raising([&] {
            Undo::Keep(probe, probe.number);
            probe.number = 3;
            Undo::Keep(probe, probe.number);
            probe.number = 4;
            Undo::Keep(probe, probe.others);
            probe.others.emplace_back(probe);
        });
        EXPECT_EQ(probe.number, 2);
        EXPECT_TRUE(probe.others.empty());
    });
    EXPECT_EQ(probe.number, 2);

    static int lifelong = 1;
    Raising([] {
        Undo::Keep(lifelong);
        lifelong = 2;
    });
    EXPECT_EQ(lifelong, 1);
}

// Only a step notes anything, so a change made outside one is not the next failed step's to take back.
TEST_F(UndoKeepTest, OutsideAStepNothingIsNoted) {
    int field = 1;
    Undo::Keep(field);
    field = 2;
    Raising([] {});
    EXPECT_EQ(field, 2);
}

// The field went with its owner, and writing it back would write into freed memory.
TEST_F(UndoKeepTest, AFieldWhoseOwnerIsDestroyedDuringTheStepIsLeftAlone) {
    int belongsToDoomed = 1;
    Raising([&] {
        Probe& doomed = Scene::Create("Doomed").Add<Probe>();
        Undo::Keep(doomed, doomed.number);
        doomed.number = 2;
        Undo::Keep(doomed, belongsToDoomed);
        belongsToDoomed = 2;
        doomed.Owner().DestroyNow();
    });
    EXPECT_EQ(belongsToDoomed, 2);
}

TEST_F(UndoKeepTest, AnActionUndoesWhatAValueCannotSuchAsAnObjectMadeInTheStep) {
    Raising([] {
        SceneObject& made = Scene::Create("Made");
        Undo::OnRollBack(made, [&made] { made.Destroy(); });
    });
    Step();
    EXPECT_EQ(Scene::Root().FindChild("Made"), nullptr);
}

// What an action changes belongs to the steps around the failed one, which may still end well.
TEST_F(UndoKeepTest, WhatAnActionChangesIsNotTakenBackWithIt) {
    Probe& probe = Scene::Create("Probe").Add<Probe>();
    Raising([&] {
        Undo::OnRollBack(probe, [&probe] {
            Undo::Keep(probe, probe.number);
            probe.number = 5;
        });
    });
    EXPECT_EQ(probe.number, 5);
}

}  // namespace
