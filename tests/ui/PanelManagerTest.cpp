/*
 * Drives PanelManager over six small screens and ScreenCover over a clip of one second. A screen
 * that is put away stays enabled until its transition has played, so the tests look through
 * Settled, which first lets half a second pass. The shared fixture starts with Game and MainMenu
 * on, and the rules for history and companions come from the screens' entries in its JSON.
 */
#include "engine/base/Error.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/ScreenCover.h"

namespace {

using enum PanelID;

class PanelManagerTest : public GameTest {
protected:
    PanelManagerTest() {
        // Pause puts Game away when it comes on, and MainNav brings Currency and takes it along.
        // These last two do not ask for a place in the history. Credits has no screen here.
        LoadObjects(R"({ "Screens": {
            "PanelManager": { "initialPanels": ["Game", "MainMenu"], "FallbackReturnToPanel": "Shop" },
            "children": {
                "Game": { "extends": "templates/ui/Screen", "with": { "id": "Game", "history": true } },
                "Menu": { "extends": "templates/ui/Screen", "with": { "id": "MainMenu", "history": true } },
                "Shop": { "extends": "templates/ui/Screen", "with": { "id": "Shop", "history": true } },
                "Pause": { "extends": "templates/ui/Screen", "with": { "id": "Pause", "history": true },
                           "Panel": { "otherPanelsToNotShow": ["Game"] } },
                "Money": { "extends": "templates/ui/Screen", "with": { "id": "Currency" } },
                "Nav": { "extends": "templates/ui/Screen", "with": { "id": "MainNav" },
                         "Panel": { "otherPanelsToShow": ["Currency"], "otherPanelsToDisableWithThis": ["Currency"] } }
            } } })");
        StepSeconds(0.5f);
    }

    static PanelManager& Screens() { return *PanelManager::Instance; }

    /// The screens that are on once the transitions have played out.
    std::vector<PanelID> Settled() {
        StepSeconds(0.5f);
        std::vector<PanelID> on;
        // Goes by id, so the lists that the tests expect are in the order of the ids, not of
        // opening.
        for (int i = 0; i < kPanelCount; ++i) {
            if (Screens().IsScreenEnabled(PanelID{i})) on.push_back(PanelID{i});
        }
        return on;
    }
};

TEST_F(PanelManagerTest, AScreenStopsTakingTapsAtOnceAndGoesWhenItsTransitionEnds) {
    int callbacks = 0;
    Screens().SetPanelDisableCallback(Game, [&] { ++callbacks; });
    for (int round = 1; round <= 2; ++round) {
        Screens().DisableScreen(Game);
        Step();
        EXPECT_TRUE(Screens().IsScreenEnabled(Game) && Screens().Find(Game)->Transitioning());
        EXPECT_FALSE(At("Screens/Game").Require<CanvasGroup>().Interactable());
        EXPECT_EQ(Settled(), std::vector{MainMenu});
        // The callback stays set after it has run: the second round counts it again without
        // setting it anew.
        EXPECT_EQ(callbacks, round);

        Screens().EnableScreen(Game);
        Settled();
        EXPECT_TRUE(Screens().Find(Game)->IsVisible() && !Screens().Find(Game)->Transitioning());
    }
}

// The back key is read before the animations, and must not press a button of a screen that has just been put away.
TEST_F(PanelManagerTest, AScreenOnItsWayOffTakesNoTapInTheFrameItWasPutAway) {
    ASSERT_TRUE(At("Screens/Game").Require<CanvasGroup>().Interactable());
    Screens().DisableScreen(Game);
    EXPECT_FALSE(At("Screens/Game").Require<CanvasGroup>().Interactable());
}

TEST_F(PanelManagerTest, TheHistoryLeadsBack) {
    EXPECT_EQ(Screens().PeekLastScreen(), Game) << "the initial screens come on in the order of their ids";
    Screens().EnableScreen(Pause);
    // The second call must add nothing to the history, or NavigateBack would answer Pause instead
    // of Game.
    Screens().EnableScreen(Pause);
    EXPECT_EQ(Settled(), (std::vector{MainMenu, Pause}));
    EXPECT_EQ(Screens().NavigateBack(), Game);
    EXPECT_EQ(Settled(), (std::vector{MainMenu, Game}));

    Screens().ReturnToScreen(MainMenu);
    // MainMenu is the oldest entry, so there is nothing to go back to and it stays on.
    EXPECT_EQ(Screens().NavigateBack(), std::nullopt);
    EXPECT_EQ(Settled(), std::vector{MainMenu});

    // NavigateBack has taken Pause out of the history, so Shop, the FallbackReturnToPanel, comes
    // on in its place.
    Screens().ReturnToScreen(Pause);
    EXPECT_EQ(Settled(), std::vector{Shop}) << "a screen that is not in the history leads to the fallback";
}

TEST_F(PanelManagerTest, ACompanionComesAndGoesWithItsScreen) {
    Screens().EnableScreen(MainNav);
    Settled();

    // This turns the companion off first, and it must not stay off.
    Screens().EnableOnlyScreen(MainNav);
    EXPECT_EQ(Settled(), (std::vector{Currency, MainNav}));

    Screens().DisableScreen(MainNav);
    // EnableOnlyScreen has already put Game and MainMenu away, so nothing is left once the
    // companion goes too.
    EXPECT_TRUE(Settled().empty());
}

TEST_F(PanelManagerTest, AMissingScreenChangesNothing) {
    Screens().EnableScreen(Credits);
    Screens().TurnOffScreenImmediately(Credits);
    // One line from each of the two calls above. DisableScreen throws instead.
    EXPECT_EQ(Logged("Unable to transition Panel Credits"), 2);
    EXPECT_THROW(Screens().DisableScreen(Credits), Error);
    EXPECT_EQ(Settled(), (std::vector{MainMenu, Game}));
}

TEST_F(PanelManagerTest, ACoverStretchesItsClipAndCallsBackOnce) {
    LoadObjects(R"({ "Cover": { "AnchoredRect": {}, "Image": {}, "ScreenCover": { "fadeAnim": ".", "colorImage": "." },
        "Animator": { "graph": { "entry": "Idle", "states": {
            "Idle": { "length": 1 }, "FadeOn": { "length": 1, "events": [[1, "CoverFadeOnComplete"]] } } } } } })");
    const Image& image = At("Cover").Require<Image>();
    EXPECT_FALSE(image.IsEnabled());

    int calls = 0;
    // Two seconds for a clip of one: its event at second 1 must come after 2, so nothing has been
    // called at 1.9.
    ScreenCover::Instances[0]->FadeOn(2, {}, [&] { ++calls; });
    StepSeconds(1.9f);
    EXPECT_EQ(calls, 0);
    // 4.9 seconds in all, well past the end, to show that the callback does not run again.
    StepSeconds(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(image.IsEnabled() && image.GetColor() == Color::Black());

    // A fade of no length is complete by the next frame.
    ScreenCover::Instances[0]->FadeOn(0, {}, [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 2);
}

}  // namespace
