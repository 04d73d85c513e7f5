/*
 * Checks the five menu pages that lie side by side, from the shop on the left to the tank on the
 * right. A test turns them with a finger, with the bar's buttons or directly, lets them ease into
 * place, and reads the current page, the page's left edge and the panels that are on. The current
 * page changes as soon as a turn is decided, but the neighbours are switched when the pages
 * arrive, so the time stepped in between matters. Further tests cover what follows the pages: the
 * camera, the notifications, the selected fish and the tutorial.
 */
#include "app/Game.h"
#include "engine/graphics/Camera.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/AnchoredRect.h"
#include "fishtank/tank/FishTank.h"
#include "run/flow/GameController.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "ui/menus/MainMenu.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/pages/UIMainNav.h"
#include "ui/pages/UIMainNavButton.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/FTUEManager.h"

class Pager : public GameTest {
protected:
    using enum PanelID;

    /// How near its place a page comes to rest, in screen widths.
    static constexpr float kArrival = 0.001f;

    // The fixtures derived from this one replace the launch and keep the helpers.
    void SetUp() override { Launch(); }

    /// Along the strip between the currencies and the pages' own controls.
    void Swipe(Vec2 offset, int frames = 12) { finger.Drag({270 - offset.x / 2, 868}, offset, frames); }

    static PanelID Current() { return ScreenScroller::Instance->GetCurrentPanel(); }

    // The anchor is a fraction of the parent's width, so 0 means in place and 1 means one page to
    // the right.
    static float LeftEdge(PanelID page) {
        return PanelManager::Instance->Find(page)->Owner().Require<AnchoredRect>().AnchorMin().x;
    }

    // Lists the pages from left to right whatever order they were switched on in, so results can
    // be compared with a fixed list.
    static std::vector<PanelID> PagesOn() {
        std::vector<PanelID> pages{Shop, CharacterSelect, MainMenu, Egg, FishTank};
        std::erase_if(pages, [](PanelID page) { return !PanelManager::Instance->IsScreenEnabled(page); });
        return pages;
    }

    Finger finger{[this] { Step(); }};
};

// On a screen 540 wide, a drag of 162 turns the page within 12 frames. One of 54 does so when it
// takes 36 frames, but springs back after 12 and also after 60, so slowness counts only up to a
// point. The last swipe moves further down the screen than across it and must not turn anything.
TEST_F(Pager, TurnsForALongDragOrASlowOneAndOtherwiseSpringsBack) {
    const struct {
        Vec2 offset;
        int frames;
        PanelID reached;
    } swipes[] = {{{-162, 0}, 12, Egg}, {{162, 0}, 12, CharacterSelect}, {{-54, 0}, 12, MainMenu},
                  {{-54, 0}, 36, Egg},  {{-54, 0}, 60, MainMenu},        {{-162, -200}, 12, MainMenu}};
    for (const auto& [offset, frames, reached] : swipes) {
        ScreenScroller::Instance->SetCurrentPanel(MainMenu);
        StepSeconds(1);
        Swipe(offset, frames);
        StepSeconds(1);
        EXPECT_EQ(Current(), reached) << offset.x << " over " << frames;
        EXPECT_NEAR(LeftEdge(reached), 0, kArrival);
    }
}

TEST_F(Pager, OnlyTheFirstPageCanBePulledBeyondTheEnd) {
    for (const auto& [page, pull, moves] : {std::tuple{Shop, 200.0f, true}, std::tuple{FishTank, -200.0f, false}}) {
        ScreenScroller::Instance->SetCurrentPanel(page);
        StepSeconds(1);
        finger.Down({270, 868});
        finger.MoveBy({pull, 0}, 10);
        // Read while the finger is still down, since both pages return to their place after the
        // release. The first page follows the pull, while the last one stays put.
        EXPECT_EQ(std::abs(LeftEdge(page)) > kArrival, moves);
        finger.Up();
        StepSeconds(1);
        EXPECT_EQ(Current(), page);
        EXPECT_NEAR(LeftEdge(page), 0, kArrival);
    }
}

TEST_F(Pager, KeepsTheCurrentPageAndItsNeighboursOnEvenWhenTurnedBackAtOnce) {
    ScreenScroller::Instance->SetCurrentPanel(FishTank);
    StepSeconds(1);
    EXPECT_EQ(PagesOn(), std::vector({Egg, FishTank}));
    // The shop is left again after one frame and so is never reached. Neither it nor its neighbour
    // may remain on; what counts is the page where the movement ends. The tank, being the last
    // page, has a single neighbour.
    ScreenScroller::Instance->SetCurrentPanel(Shop);
    Step();
    ScreenScroller::Instance->SetCurrentPanel(Egg);
    StepSeconds(1);
    EXPECT_EQ(PagesOn(), std::vector({MainMenu, Egg, FishTank}));
}

// The run starts while the pages are still moving. Their arrival would normally switch neighbours
// on, and that must not happen over the game.
TEST_F(Pager, PagesThatAreStillEasingStayOffUnderARun) {
    Swipe({-100, 0});
    // The qualified name is needed because the fixture's using enum brings in an enumerator that
    // hides the class.
    Scene::FindFirst<::MainMenu>()->StartGame();
    StepSeconds(2);
    EXPECT_EQ(GameController::CurrentState(), GameStates::Game);
    EXPECT_TRUE(PagesOn().empty());
}

TEST_F(Pager, NeitherEasingNorSwipesActBeneathAnotherScreen) {
    PopupWindowUI::instance->PopupOrQueue(PopupIDs::RateUsEnjoy);
    StepSeconds(1);
    Swipe({-200, 0});
    EXPECT_EQ(Current(), MainMenu);
    PopupWindowUI::instance->PopupCancelled();
    StepSeconds(1);

    Swipe({-200, 0});
    // Switches off the page being turned to while it is still on its way. From then on neither the
    // easing nor another swipe may act, so Egg stays current and the tank is not switched on.
    PanelManager::Instance->DisableScreen(Egg);
    StepSeconds(2);
    Swipe({-200, 0});
    StepSeconds(2);
    EXPECT_EQ(Current(), Egg);
    EXPECT_EQ(PagesOn(), std::vector({CharacterSelect, MainMenu})) << "the pages change only once they arrive";
}

TEST_F(Pager, APressWhoseEndWentUnseenDoesNotPullThePagesAtTheNextOne) {
    finger.Down({100, 868});
    finger.MoveBy({2, 0}, 3);
    // While scrolling is disabled the release goes unnoticed, and the first press is left without
    // an end. If the next one measured from the old start at 100, the page would jump by about 310
    // of 540; it has to follow just the 10 that the finger moves.
    ScreenScroller::Instance->scrollEnabled = false;
    finger.Up();
    Step();
    ScreenScroller::Instance->scrollEnabled = true;

    finger.Down({400, 868});
    finger.MoveBy({10, 0}, 3);
    EXPECT_NEAR(LeftEdge(MainMenu), 10.0f / 540, 0.01f);
    finger.Up();
}

TEST_F(Pager, ASecondSwipeBeforeThePagesArriveShowsThePageItTurnsTo) {
    Swipe({-162, 0});
    EXPECT_EQ(PagesOn(), std::vector({CharacterSelect, MainMenu, Egg})) << "the neighbours wait for the pages";
    Swipe({-162, 0});
    EXPECT_EQ(Current(), FishTank);
    // The page turned to has to come on at once, without waiting for the arrival, or an empty
    // place would slide into view.
    EXPECT_TRUE(PanelManager::Instance->IsScreenEnabled(FishTank));
    StepSeconds(1);
    EXPECT_EQ(PagesOn(), std::vector({Egg, FishTank}));
}

// The tutorial makes every button of the bar live, the current page's too.
TEST_F(Pager, OnlyTheMainMenusButtonStartsARunFromItsOwnPage) {
    ScreenScroller::Instance->SetCurrentPanel(Egg);
    StepSeconds(1);
    UIMainNav::Instance->SetAllButtonsInteractable(true);
    // Presses the button of the page that is already showing. On the main page such a press starts
    // a run, but here the state and the pages must stay as they are.
    At("Interface/Canvas/MainNav/Bar/Eggs").Require<UIMainNavButton>().SetCurrentPanel();
    StepSeconds(1);
    EXPECT_EQ(GameController::CurrentState(), GameStates::Menu);
    EXPECT_EQ(PagesOn(), std::vector({MainMenu, Egg, FishTank}));
}

TEST_F(Pager, TheMainPageShowsTheFishThatWasSelectedWhileItWasAway) {
    const SceneObject& holder = At("Interface/Canvas/Pages/MainMenu/Fish/Holder");
    // The reference becomes empty once its object is destroyed, so it tells whether the fish was
    // kept or replaced. The same character keeps its object, while a new selection replaces it
    // without leaving a second one in the holder.
    const Ref<SceneObject> shown = holder.Child(0);
    ScreenScroller::Instance->SetCurrentPanel(CharacterSelect);
    StepSeconds(1);
    ScreenScroller::Instance->SetCurrentPanel(MainMenu);
    StepSeconds(1);
    EXPECT_TRUE(shown) << "the same fish stays";

    Preferences::SetString("selectedCharacter", "Bumble");
    ScreenScroller::Instance->SetCurrentPanel(CharacterSelect);
    StepSeconds(1);
    ScreenScroller::Instance->SetCurrentPanel(MainMenu);
    StepSeconds(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(holder.ChildCount(), 1);
}

TEST_F(Pager, TheTankCameraGoesToThePageTurnedToByASwipeOrByTheBar) {
    const auto camera = [] { return FishTank::instance->cam->Owner().Position(); };
    // Sends the camera to the named position and checks that it hardly moves, which means it was
    // there already. The call itself leaves the camera at that position.
    const auto spot = [&](CameraPositions position) {
        const Vec3 reached = camera();
        FishTank::instance->SetFishtankCamera(position);
        StepSeconds(2);
        return (camera() - reached).Length() < 0.01f;
    };
    const Vec3 home = camera();

    Swipe({-162, 0});
    StepSeconds(2);
    ASSERT_EQ(Current(), Egg);
    // Without this check a camera that had not moved with the page could go unnoticed.
    EXPECT_GT((camera() - home).Length(), 1);
    EXPECT_TRUE(spot(CameraPositions::Eggs));

    At("Interface/Canvas/MainNav/Bar/Fish").Require<UIMainNavButton>().SetCurrentPanel();
    StepSeconds(2);
    EXPECT_TRUE(spot(CameraPositions::Feed));
}

TEST_F(Pager, ANotificationGoesOnceItsPageIsTurnedTo) {
    SceneObject& hatch = At("Interface/Canvas/MainNav/Bar/Eggs/Icon/Marker");
    SceneObject& tank = At("Interface/Canvas/MainNav/Bar/Tank/Icon/Marker");
    // Both markers are lit by hand, so that turning to one page can be seen to clear its own
    // marker and leave the other alone.
    hatch.SetActive(true);
    tank.SetActive(true);
    Swipe({-162, 0});
    StepSeconds(1);
    EXPECT_FALSE(hatch.IsActive()) << "by a swipe";
    EXPECT_TRUE(tank.IsActive());
    At("Interface/Canvas/MainNav/Bar/Tank").Require<UIMainNavButton>().SetCurrentPanel();
    StepSeconds(1);
    EXPECT_FALSE(tank.IsActive()) << "by the bar";
}

// As a neighbour the collection page is already on beside the main page, so the strip cannot
// simply follow its panel; it has to follow the current page.
TEST_F(Pager, TheFormsStripIsOnOnlyWhileTheCollectionPageIsInView) {
    const SceneObject& forms = At("Interface/Canvas/Pages/CharacterSelect/Forms");
    EXPECT_TRUE(PanelManager::Instance->IsScreenEnabled(CharacterSelect));
    EXPECT_FALSE(forms.IsActive()) << "beside the main page";
    Swipe({162, 0});
    StepSeconds(1);
    EXPECT_TRUE(forms.IsActive());
    Swipe({-162, 0});
    StepSeconds(1);
    EXPECT_FALSE(forms.IsActive());
}

class PagerInTheTutorial : public Pager {
protected:
    void SetUp() override { LaunchWithTutorial(); }
};

// Around the button that the tutorial points at, its layer takes every touch, so a page carried away with the button
// could never be brought back.
TEST_F(PagerInTheTutorial, AScreenOfTheTutorialHoldsThePagesStillUnderADragFromTheButtonItPointsAt) {
    ASSERT_TRUE(FTUEManager::instance->IsScreenBeingShown());
    // Starts on the button and pulls 230 to the left, further than the 162 that turns a page
    // elsewhere, so a page that was free to move would turn.
    finger.Drag({270, 403}, {-230, 0}, 3);
    StepSeconds(1);
    EXPECT_EQ(Current(), MainMenu);
    EXPECT_NEAR(LeftEdge(MainMenu), 0, kArrival);
}

// Loads the scene without stepping a frame, so that the test sees the very first ones.
class PagerAtLaunch : public Pager {
protected:
    void SetUp() override { Scene::Load(kMainScene); }
};

// The pages come on at the end of a frame, and are drawn in the next: they would all lie over one another in it.
TEST_F(PagerAtLaunch, EveryPageIsInItsPlaceFromTheFirstFrameThatDrawsIt) {
    const std::vector pages{Shop, CharacterSelect, MainMenu, Egg, FishTank};
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        for (int i = 0; i < std::ssize(pages); ++i) {
            if (!PanelManager::Instance->IsScreenEnabled(pages[i])) continue;
            // The main menu is at index 2 and belongs at 0, which puts the shop at -2 and the tank
            // at 2. Pages that are off are skipped, as they are not drawn.
            EXPECT_EQ(LeftEdge(pages[i]), i - 2) << "page " << i << " after frame " << frame;
        }
    }
}
