/*
 * Follows the flow of a run: the stack of game states, the turns entities take in a frame, the
 * joystick, and the way from the menu into the water. Small entities made here record when they
 * are called, and a simulated finger stands for the player's touch. Tests based on RunTest start
 * inside a run; those based on GameTest launch the whole game and begin the run themselves.
 */
#include "engine/base/Error.h"
#include "engine/graphics/Trail.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/AnchoredRect.h"
#include "run/entities/EntityManager.h"
#include "run/input/JoyStick.h"
#include "support/Finger.h"
#include "support/RunTest.h"

namespace {

using enum GameStates;

// Notes itself in a list shared by several counters, which gives the order of their turns. The
// list isn't owned and must be set before the first frame.
struct Counter : Entity {
    void EntityUpdate(float /*dt*/) override { order->push_back(this); }
    std::vector<Counter*>* order = nullptr;
};

/// Stores how many turns it has had, under its name, and raises after storing if it is broken.
struct Tally : Entity {
    void EntityUpdate(float /*dt*/) override {
        Preferences::SetInt(Owner().Name(), Preferences::GetInt(Owner().Name()) + 1);
        if (broken) throw Error("{} lost a fin", Owner().Name());
    }
    bool broken = false;
};

TEST_F(RunTest, PoppingAStateMayPushTheOneThatIsLeft) {
    GameController::SetCurrentState(Pause);
    // Pause lies on top of Game at first. The first pop uncovers Game, the second leaves Game and
    // brings Pause, and the third is back in Game.
    for (const GameStates expected : {Game, Pause, Game}) {
        GameController::PopState();
        EXPECT_EQ(GameController::CurrentState(), expected);
    }
}

TEST_F(RunTest, ComingBackToTheForegroundPausesAndFreezesTheRun) {
    StepSeconds(3);
    engine->SetFocus(false);
    engine->SetFocus(true);
    const float time = GameController::GetGameTime();
    const float health = Fish().Health();
    StepSeconds(1);
    EXPECT_EQ(GameController::CurrentState(), Pause);
    // Compared exactly, since a frozen run adds nothing to either value.
    EXPECT_EQ(GameController::GetGameTime(), time);
    EXPECT_EQ(Fish().Health(), health);
    EXPECT_EQ(Preferences::GetInt("RoundsPlayed"), 1);
}

TEST_F(RunTest, EntitiesKeepTheirTurnWhenSwitchedOffOrWhenOthersGo) {
    std::vector<Counter*> order;
    Counter* counters[3];
    for (Counter*& counter : counters) (counter = &Scene::Create("Counter").Add<Counter>())->order = &order;
    const auto [a, b, c] = counters;
    // Runs one frame and answers a copy of the turns taken in it, so the next pass may clear the
    // list.
    const auto pass = [&] {
        order.clear();
        Step();
        return order;
    };

    b->Owner().SetActive(false);
    EXPECT_EQ(pass(), std::vector({a, c}));
    a->Owner().DestroyNow();
    b->Owner().SetActive(true);
    // Switched on again, b comes before c as it did at first and doesn't join at the end.
    EXPECT_EQ(pass(), std::vector({b, c}));
    EntityManager::AddEntity(*b);
    // Adding an entity that is already there gives it a second turn, at the end. Disabling it
    // takes away both.
    EXPECT_EQ(pass(), std::vector({b, c, b}));
    b->SetEnabled(false);
    EXPECT_EQ(pass(), std::vector({c}));
}

TEST_F(RunTest, AnEntityThatRaisesTakesBackOnlyWhatItStoredAndTheOthersGoOn) {
    for (const std::string_view name : {"Before", "Broken", "After"}) {
        Scene::Create(std::string(name)).Add<Tally>().broken = name == "Broken";
    }
    // The broken one raises once in each of the three frames.
    expectedErrors = 3;
    Step(3);
    EXPECT_EQ(Preferences::GetInt("Before"), 3);
    // Its value was stored before the error and is taken back each time, so the key never comes to
    // exist. The counts of its neighbours must survive that.
    EXPECT_FALSE(Preferences::HasKey("Broken"));
    EXPECT_EQ(Preferences::GetInt("After"), 3);
}

TEST_F(RunTest, OnlyWhereATouchBeganDecidesWhetherItSteers) {
    Vec2 axis;
    const Listener<Vec2> follow = [&axis](Vec2 value) { axis = value; };
    JoyStick::OnAxisChange.Add(follow);
    Finger finger([this] { Step(); });

    finger.Down({270, 500});
    finger.MoveBy({0, 450}, 15);
    EXPECT_NEAR(axis.y, 1, 0.001);
    finger.MoveBy({-200, 0}, 10);
    // From the first touch the finger is now 450 up and 200 left, a direction whose x would be
    // about -0.41. The stronger reading shows that the stick measures from a point nearer to the
    // finger.
    EXPECT_LT(axis.x, -0.9);
    finger.Up();
    EXPECT_EQ(axis, Vec2());

    // This touch begins where the stick doesn't react. Moving 400 down brings it into the area
    // that steered before, and still nothing happens.
    finger.Down({270, 940});
    finger.MoveBy({0, -400}, 10);
    EXPECT_EQ(axis, Vec2());
    // The listener refers to a local variable, so it has to go before the test returns.
    JoyStick::OnAxisChange.Remove(follow);
}

TEST_F(RunTest, AFreshTouchShowsTheKnobAtRestUntilTheFingerMoves) {
    Finger finger([this] { Step(); });
    // Leaves the knob away from its middle, which the next touch must not show.
    finger.Drag({270, 500}, {120, 0});
    finger.Down({200, 400});
    const auto& knob = JoyStick::instance->Owner().FindChild("Knob")->Require<AnchoredRect>();
    EXPECT_EQ(knob.AnchorMin(), Vec2(0.5f, 0.5f));
    finger.Up();
}

TEST_F(GameTest, TheStickSteersAFingerThatWasDownBeforeTheRunShowed) {
    Launch();
    Vec2 axis;
    const Listener<Vec2> follow = [&axis](Vec2 value) { axis = value; };
    JoyStick::OnAxisChange.Add(follow);
    Finger finger([this] { Step(); });
    // Pressed while the menu still shows; the run begins under the resting finger.
    finger.Down({270, 500});
    GameController::ResetGame.Raise();
    PanelManager::Instance->EnableOnlyScreen(PanelID::Game);
    Step(2);
    finger.MoveBy({0, 80}, 4);
    EXPECT_NEAR(axis.x, 0, 0.01);
    EXPECT_GT(axis.y, 0.5f);
    finger.Up();
    JoyStick::OnAxisChange.Remove(follow);
}

TEST_F(GameTest, TheFishWaitsOutOfSightBehindTheMenuUntilARunBegins) {
    Launch();
    const Player& fish = *Player::instance;
    // Looked up anew at each call, because the scale changes as the fish appears. The model is the
    // object that carries the trail.
    const auto model = [&fish] { return fish.Owner().FindBelow<Trail>()->Owner().LocalScale(); };
    EXPECT_EQ(fish.CurrentState(), Player::PlayerStates::GameStart);
    // A scale of zero hides the fish although it exists.
    EXPECT_EQ(model(), Vec3());

    GameController::ResetGame.Raise();
    PanelManager::Instance->EnableOnlyScreen(PanelID::Game);
    Step(30);
    EXPECT_EQ(fish.CurrentState(), Player::PlayerStates::InWater);
    EXPECT_GT(model().x, 1);
}

}  // namespace
