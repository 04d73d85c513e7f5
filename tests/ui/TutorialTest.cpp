/*
 * Checks that the tutorial gets along with everything it shares the screen with: the popup window,
 * the panels, the pages and the game state. TutorialTest launches the game with its real tutorial
 * and plays up to the moment of interest, while TutorialChapterTest loads a small chapter of its
 * own to reach the ends of a chapter directly. A screen is shown by its key, may speak through a
 * popup, and is completed through the manager, which then leads on to a next screen or closes the
 * layer. Much depends on calls made while a window or layer is still closing, so the number of
 * frames stepped between two calls matters.
 */
#include <gmock/gmock.h>

#include "core/Quenvale/Events/EventManager.h"
#include "engine/base/Error.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Button.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "services/events/GameEvents.h"
#include "state/Inventory.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "ui/menus/MainMenu.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/UI_FTUEHighlight.h"
#include "ui/tutorial/UI_FTUEScreen.h"

namespace {

class TutorialTest : public GameTest {
protected:
    static FTUEManager& Tutorial() { return *FTUEManager::instance; }
    static PopupWindowUI& Popups() { return *PopupWindowUI::instance; }
    // Gives an empty string when no screen is showing, so a comparison fails with a readable
    // message instead of following a null pointer.
    static std::string Current() { return Tutorial().CurrentScreen() ? Tutorial().CurrentScreen()->ScreenKey() : ""; }

    // An ASSERT needs a function returning void, and on failure it leaves just this helper.
    void PlayToTheSteeringHint() {
        LaunchWithTutorial();
        Scene::FindFirst<class MainMenu>()->StartGame();
        StepSeconds(2);
        ASSERT_EQ(Current(), "FTUE_Run_Steer");
    }

    // The hint passes within four seconds by itself: nothing here completes it, and the run is
    // then in play.
    void PlayIntoTheFirstRun() {
        PlayToTheSteeringHint();
        StepSeconds(4);
        ASSERT_EQ(GameController::CurrentState(), GameStates::Game);
    }

    // Dying makes the tutorial want the popup window, and the other popup asks for it in the same
    // frame. The tutorial's screen becomes the current one while the other popup holds the window.
    // The callback is called after this returns and writes to the caller's counter, which must
    // therefore outlive the popup.
    void DieUnderAnotherPopup(int& otherAnswers) {
        Player::instance->Die();
        Popups().PopupOrQueue({.confirmCallback = [&] { ++otherAnswers; }});
        Step(2);
        ASSERT_EQ(Current(), FTUEScreens::kEggsperience);
    }

    // The results screen is opened by the callback of the tutorial's popup, so finding it enabled,
    // with the score and the next tutorial screen in place, proves that the callback ran.
    void ExpectTheTutorialsResults() {
        StepSeconds(1);
        EXPECT_TRUE(PanelManager::Instance->IsScreenEnabled(PanelID::EOR));
        EXPECT_EQ(Inventory::Currencies.Get(CurrencyTypes::CurrentScore), 500);
        EXPECT_EQ(Current(), FTUEScreens::kEggReady);
    }
};

// The tutorial's popup waits its turn. Confirming the other one must run that one's callback alone
// and bring the tutorial's layout up with its own callback still attached, which is why the
// results must not be open yet.
TEST_F(TutorialTest, ItsPopupKeepsItsCallbackBehindAnotherPopup) {
    PlayIntoTheFirstRun();
    int otherAnswers = 0;
    DieUnderAnotherPopup(otherAnswers);
    Popups().PopupConfirmed();
    StepSeconds(0.5f);
    EXPECT_EQ(otherAnswers, 1);
    EXPECT_EQ(Popups().CurrentLayout(), PopupIDs::FTUE);
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::EOR));

    Tutorial().CompleteFTUEScreenIfNecessary();
    ExpectTheTutorialsResults();
}

// No frame passes between the confirmation and the death, so the tutorial asks for the window
// while it is still closing on the earlier popup. The request has to survive that closing.
TEST_F(TutorialTest, ItsPopupKeepsItsCallbackWhileTheWindowIsClosing) {
    PlayIntoTheFirstRun();
    Popups().PopupOrQueue(PopupIDs::Default);
    Step();
    Popups().PopupConfirmed();
    Player::instance->Die();
    StepSeconds(0.5f);
    EXPECT_EQ(Popups().CurrentLayout(), PopupIDs::FTUE);

    Tutorial().CompleteFTUEScreenIfNecessary();
    ExpectTheTutorialsResults();
}

// Here the tutorial's screen is completed while the other popup is still in front. Its own
// callback must run without answering that popup, whose counter stays at 0, and confirming the
// other one afterwards leaves the window without a layout.
TEST_F(TutorialTest, CompletingAScreenAnswersOnlyItsOwnPopup) {
    PlayIntoTheFirstRun();
    int otherAnswers = 0;
    DieUnderAnotherPopup(otherAnswers);
    Tutorial().CompleteFTUEScreenIfNecessary();
    ExpectTheTutorialsResults();
    EXPECT_EQ(otherAnswers, 0);

    Popups().PopupConfirmed();
    EXPECT_EQ(Popups().CurrentLayout(), std::nullopt);
}

TEST_F(TutorialTest, TheFirstResultsKeepTheirWayHomeAndTheHatchGreyUntilTheTutorialSpeaks) {
    PlayIntoTheFirstRun();
    Player::instance->Die();
    StepSeconds(2);
    ASSERT_EQ(Current(), FTUEScreens::kEggsperience);
    Tutorial().CompleteFTUEScreenIfNecessary();

    const auto interactable = [](std::string_view button) {
        return At("Interface/Canvas/EOR/Buttons/" + std::string(button)).Require<Button>().Interactable();
    };
    // One and a half seconds in, Home and Hatch must both be off while Restart works already;
    // after three seconds both must be on. The combined conditions fail if either button differs.
    StepSeconds(1.5f);
    EXPECT_FALSE(interactable("Home") || interactable("Hatch"));
    EXPECT_TRUE(interactable("Restart"));
    StepSeconds(1.5f);
    EXPECT_TRUE(interactable("Home") && interactable("Hatch"));
}

// A screen that speaks through a popup waits while the window closes on another one. Until its popup is up, a tap on
// the bar would turn the pages away from the button that the next screen points at, and nothing could turn them back.
TEST_F(TutorialTest, AScreenWhosePopupWaitsForTheWindowTakesEveryTouchMeanwhile) {
    LaunchWithTutorial();
    Tutorial().CompleteFTUEScreenIfNecessary();
    StepSeconds(1);
    Popups().PopupOrQueue(PopupIDs::Default);
    Step();
    Popups().PopupConfirmed();
    Tutorial().ShowScreenIfNecessary("FTUE_Feeding_FeedFish");
    Step();
    // Guards the premise: if the tutorial's popup were up already, the tap below would no longer
    // fall into the gap that is being tested.
    ASSERT_NE(Popups().CurrentLayout(), PopupIDs::FTUE);

    const PanelID before = ScreenScroller::Instance->GetCurrentPanel();
    // The finger steps a frame through this callback, so the tap is spread over real frames and
    // the interface can react to it.
    Finger([this] { Step(); }).Tap({376, 50});
    StepSeconds(1);
    EXPECT_EQ(ScreenScroller::Instance->GetCurrentPanel(), before) << "the bar's egg button";
    EXPECT_EQ(Popups().CurrentLayout(), PopupIDs::FTUE);
}

// Two frames after the completion the layer is still on its way out. The screen shown then must
// not be switched off when that closing ends.
TEST_F(TutorialTest, AScreenShownWhileTheLayerClosesStaysUp) {
    LaunchWithTutorial();
    Tutorial().CompleteFTUEScreenIfNecessary();
    Step(2);
    Tutorial().ShowScreenIfNecessary("FTUE_Tank_OpenTank");
    StepSeconds(1);
    EXPECT_TRUE(Tutorial().CurrentScreen()->IsActiveAndEnabled());

    // The first screen has been shown already, so it is refused with false, whereas an unknown key
    // is an error and throws. Neither may disturb the screen that is up.
    EXPECT_FALSE(Tutorial().ShowScreenIfNecessary("FTUE_Run_TapToPlay"));
    EXPECT_THROW(Tutorial().ShowScreenIfNecessary("Nonsense"), Error);
    EXPECT_EQ(Current(), "FTUE_Tank_OpenTank");
}

TEST_F(TutorialTest, SkippingGivesTheRunBackAndReportsEachScreenOnce) {
    std::map<std::string, int> reports;
    PlayToTheSteeringHint();
    // Counts by key, so that a screen reported twice shows up as a 2 instead of vanishing in a
    // set.
    const Listener<Quenvale::Events::Sender, const FTUEEvent&> report = [&](const void*, const FTUEEvent& event) {
        ++reports[event.FTUEID];
    };
    Quenvale::Events::EventManager::Listen(report);

    Tutorial().SkipAll();
    // The second call has to be harmless: it may neither report a screen again nor take the run
    // out of play.
    Tutorial().SkipAll();
    // The listener refers to the local map and has to be removed before the test ends.
    Quenvale::Events::EventManager::RemoveListener(report);
    EXPECT_EQ(GameController::CurrentState(), GameStates::Game);
    EXPECT_TRUE(Tutorial().IsFTUECompleted() && !Tutorial().IsScreenBeingShown());
    EXPECT_EQ(reports.size(), 18u) << "all but the first, which was reported before";
    EXPECT_THAT(reports, testing::Each(testing::Pair(testing::_, 1)));
}

// Children are drawn in order, so the words must come after the highlight that carries the shade.
// A missing Speech child fails as well, because its index stays at -1.
TEST_F(TutorialTest, AScreensWordsAreDrawnOverItsShade) {
    LaunchWithTutorial();
    const SceneObject& screen = Tutorial().CurrentScreen()->Owner();
    int highlight = -1;
    int speech = -1;
    for (int i = 0; i < screen.ChildCount(); ++i) {
        if (screen.Child(i).Find<UI_FTUEHighlight>()) highlight = i;
        if (screen.Child(i).Name() == "Speech") speech = i;
    }
    ASSERT_GE(highlight, 0);
    EXPECT_LT(highlight, speech);
}

TEST_F(TutorialTest, ProgressCanBeMovedOnAndForgotten) {
    LaunchWithTutorial();
    // Completes the screens before the named one but not that one, so the chapter resumes exactly
    // there. Resetting afterwards forgets what was shown and sets the bookmark back to the first
    // screen.
    Tutorial().CompleteAllScreensTo("FTUE_HatchEgg_ClaimEgg");
    EXPECT_EQ(Preferences::GetInt("FTUE_Finished_FTUE_HatchEgg_EggReady"), 1);
    Tutorial().ShowAppropriateChapter();
    EXPECT_EQ(Current(), "FTUE_HatchEgg_ClaimEgg");

    Tutorial().ResetAll();
    EXPECT_FALSE(Tutorial().HasScreenAlreadyBeenShown(FTUEScreens::kEggReady));
    EXPECT_TRUE(Preferences::HasKey("FTUE_BOOKMARK_FTUE_Run_TapToPlay"));
}

/// A tutorial of three screens of its own: "First" leads to "Second", and "Last", which ends it, leads back to "First".
class TutorialChapterTest : public GameTest {
protected:
    // Half a second lets the initial panel come on before a test asks for a screen. Second has no
    // follow-up of its own.
    TutorialChapterTest() {
        LoadObjects(R"({ "Screens": {
            "PanelManager": { "initialPanels": ["MainMenu"] },
            "children": {
                "Menu": { "extends": "templates/ui/Screen", "with": { "id": "MainMenu" } },
                "FTUE": {
                    "extends": "templates/ui/Screen", "with": { "id": "FTUE" },
                    "FTUEManager": {},
                    "children": {
                        "First": { "extends": "templates/tutorial/Step", "with": { "next": "../Second" } },
                        "Second": { "extends": "templates/tutorial/Step" },
                        "Last": { "extends": "templates/tutorial/Step", "with": { "next": "../First" },
                                  "UI_FTUEScreen": { "isLastFTUEScreen": true } }
                    }
                }
            } } })");
        StepSeconds(0.5f);
    }

    static FTUEManager& Tutorial() { return *FTUEManager::instance; }
};

// Marking one screen as not shown after completing everything imitates a player who finished
// before that screen existed. The finished state of the whole tutorial must outweigh the missing
// mark of the single screen.
TEST_F(TutorialChapterTest, AFinishedTutorialShowsNoScreenThatWasAddedSince) {
    Tutorial().SetAllComplete();
    Tutorial().SetScreenAsNotShown("Second", true);
    EXPECT_FALSE(Tutorial().ShowScreenIfNecessary("Second"));
    Step();
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::FTUE));
}

/// A screen to complete, and one shown before it, if any. Each case starts from a fresh tutorial.
struct FollowUpCase {
    std::string_view shownBefore, screen;

    // PrintToStringParamName builds the test's name from this output, so the screen names must be
    // unique among the cases and free of characters that a test name cannot hold.
    friend void PrintTo(const FollowUpCase& step, std::ostream* out) { *out << step.screen; }
};

class TutorialFollowUpTest : public TutorialChapterTest, public testing::WithParamInterface<FollowUpCase> {};

// Two reasons why a follow-up cannot come up: First leads to Second, which was marked as shown,
// and Last leads to First but ends the tutorial. In both cases completing the screen must close
// the layer and restore the earlier game state instead of waiting for a screen that does not come.
TEST_P(TutorialFollowUpTest, AFollowUpThatCannotComeUpEndsTheChapter) {
    const FollowUpCase step = GetParam();
    if (!step.shownBefore.empty()) Tutorial().SetScreenAsShown(step.shownBefore, true);
    const GameStates before = GameController::CurrentState();
    ASSERT_TRUE(Tutorial().ShowScreenIfNecessary(step.screen));
    Step();
    ASSERT_EQ(GameController::CurrentState(), GameStates::FTUEPanel);

    EXPECT_TRUE(Tutorial().CompleteFTUEScreenIfNecessary());
    StepSeconds(1);
    EXPECT_FALSE(Tutorial().IsScreenBeingShown());
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::FTUE));
    EXPECT_EQ(GameController::CurrentState(), before);
}

INSTANTIATE_TEST_SUITE_P(TutorialChapterTest, TutorialFollowUpTest,
                         testing::Values(FollowUpCase{"Second", "First"}, FollowUpCase{"", "Last"}),
                         testing::PrintToStringParamName());

}  // namespace
