/*
 * Runs PopupWindowUI in the launched game and checks which popup is up, whose callback gets the
 * answer and what the game does meanwhile. Ask queues popups that write to answers, so a string
 * such as "a+b-" tells both the order and the kind of the answers. An answer reaches its callback
 * at once, but the window needs some frames to close, hence the waits between steps.
 */
#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Label.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "support/GameTest.h"
#include "ui/menus/MainMenu.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"

namespace {

class PopupTest : public GameTest {
protected:
    PopupTest() { Launch(); }

    static PopupWindowUI& Window() { return *PopupWindowUI::instance; }
    static SceneObject& Part(const std::string& path) { return *Window().Owner().FindChild("Content/" + path); }

    /// Queues a popup whose answers are noted as its name and "+" or "-".
    void Ask(const std::string& name) {
        // The name is copied, since the callbacks run after Ask has returned.
        Window().PopupOrQueue({.confirmCallback = [=, this] { answers += name + "+"; },
                               .cancelCallback = [=, this] { answers += name + "-"; }});
    }

    std::string answers;
};

TEST_F(PopupTest, EveryLayoutExists) {
    for (const EnumEntry& layout : EnumEntries<PopupIDs>().subspan(1)) {
        Window().PopupOrQueue(PopupIDs{layout.value});
        EXPECT_EQ(Window().CurrentLayout(), PopupIDs{layout.value}) << layout.name;
        Step();
        Window().PopupConfirmed();
        StepSeconds(0.3f);
    }
    EXPECT_EQ(Logged("Invalid loc text"), 0);
}

TEST_F(PopupTest, EachPopupInTheQueueGetsItsOwnAnswerOnce) {
    Ask("a");
    Window().PopupOrQueue(PopupIDs::SmallMessage);
    Window().PopupOrQueue(PopupIDs::None);
    Ask("b");

    Window().PopupConfirmed();
    EXPECT_EQ(answers, "a+");
    // Answers SmallMessage, which was given no callback. None is then logged and passed over, so
    // "b" is up after the wait.
    Window().PopupConfirmed();
    StepSeconds(0.5f);
    EXPECT_TRUE(Window().IsShowing()) << "neither a default callback nor a missing layout stops the queue";
    EXPECT_EQ(Logged("has no layout 'None'"), 1);

    Window().PopupCancelled();
    // "b" has been answered already, so this must not add "b+".
    Window().PopupConfirmed();
    StepSeconds(0.5f);
    EXPECT_EQ(answers, "a+b-");
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(PopupTest, APopupAskedForByACallbackFollowsOnceTheWindowHasClosed) {
    Window().PopupOrQueue({.confirmCallback = [&] { Ask("next"); }});
    Step();
    Window().PopupConfirmed();
    // The callback has queued its popup from inside PopupConfirmed, yet no layout is current until
    // the window has closed.
    EXPECT_EQ(Window().CurrentLayout(), std::nullopt);
    StepSeconds(0.5f);
    Window().PopupConfirmed();
    EXPECT_EQ(answers, "next+");
}

TEST_F(PopupTest, APopupShownWhileTheWindowWasAwayIsNotPushedAsideAtTheEndOfTheFrame) {
    Window().PopupOrQueue(PopupIDs::SmallMessage);
    StepSeconds(0.5f);
    PanelManager::Instance->TurnOffScreenImmediately(PanelID::Popups);
    Ask("first");
    Ask("second");
    Step();
    // "first" must still be the current popup. Had "second" pushed it aside, the answer would be
    // "second+".
    Window().PopupConfirmed();
    EXPECT_EQ(answers, "first+");
}

TEST_F(PopupTest, ALayoutShowsWhatTheRequestBringsAndKeepsItsLastWords) {
    Window().PopupOrQueue(
        {.title = "Failed", .imageSprite = Resources::Load<Sprite>("ui/icon/coin").Get(), .confirmCallback = [] {}});
    // Cancel shows here without a cancelCallback and is hidden below with one, so that callback is
    // not what decides.
    EXPECT_TRUE(Part("Default/Window/Cancel").IsActive() && Part("Default/Window/Column/Picture").IsActive());

    Window().PopupOrQueue({.cancelCallback = [] {}});
    Window().PopupConfirmed();
    EXPECT_FALSE(Part("Default/Window/Cancel").IsActive() || Part("Default/Window/Column/Picture").IsActive());
    EXPECT_EQ(Part("Default/Window/Title/Text").Require<Label>().Text(), "Failed");
}

TEST_F(PopupTest, PopupsHoldTheIntroAndTheRunAndGiveThemBack) {
    Scene::FindFirst<class MainMenu>()->StartGame();
    Ask("intro");
    StepSeconds(4);
    EXPECT_EQ(GameController::CurrentState(), GameStates::Menu);
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::Game));
    Window().PopupConfirmed();
    StepSeconds(2);
    ASSERT_TRUE(Player::instance->Owner().IsActive());

    Ask("a");
    // The check inside this callback runs at the last PopupConfirmed below, when the state must
    // already be Game again.
    Window().PopupOrQueue({.confirmCallback = [] { EXPECT_EQ(GameController::CurrentState(), GameStates::Game); }});
    const float health = Player::instance->Health();
    Window().PopupConfirmed();
    StepSeconds(2);
    // The second popup is still up after the first is confirmed, so the run stays held and health
    // must be exactly equal.
    EXPECT_EQ(Player::instance->Health(), health);

    Window().PopupConfirmed();
    StepSeconds(1);
    EXPECT_NE(Player::instance->Health(), health);
}

}  // namespace
