/*
 * Walks through the menus with taps, a swipe and the Escape key, and compares what the game
 * reports after the steps with what a player should see. The fixture stores a finished tutorial
 * before the body of a test launches the game. Steps build on one another, as a tap needs the page
 * that earlier steps left open.
 */
#include <algorithm>

#include "support/Journey.h"

class Menus : public Journey {
protected:
    void SetUp() override { StoreFinishedTutorial(); }

    bool Shows(const std::string& text) {
        const Json state = State();
        return std::ranges::any_of(state["texts"], [&](const Json& label) { return label["text"] == text; });
    }

    bool Offers(const std::string& callOrPath) { return !FindButton(State(), callOrPath).is_null(); }

    // Lets 0.7 seconds pass after the key, so that a check made next sees the outcome and not the
    // closing.
    void Back() {
        PressKey("Escape");
        StepSeconds(0.7f);
    }
};

TEST_F(Menus, PlayPauseResumeExitSwipeChangeLanguageAndQuit) {
    Launch();
    Tap("MainMenu.StartGame");
    Tap("HUD.Pause");
    EXPECT_EQ(State()["gameState"], "Pause");
    Back();
    EXPECT_EQ(State()["gameState"], "Game");
    Tap("HUD.Pause");
    Tap("PauseMenu.Restart");
    EXPECT_EQ(State()["screens"], Json::array({"Game"}));
    Tap("HUD.Pause");
    Tap("PauseMenu.Exit");
    EXPECT_EQ(State()["gameState"], "Menu");

    Swipe({450, 110}, {90, 110});
    StepSeconds(1);
    EXPECT_TRUE(IsOn("FishTank"));
    EXPECT_FALSE(Offers("MainMenu.StartGame"));
    Tap("Bar/Home");

    Tap("MainMenu.OpenSettings");
    Tap("LocNotifier.ChangeToNextLanguage");
    Tap("Window/Credits");
    // Closes the credits and leaves the settings open, where the new language's name stands. The
    // next press returns to the home page.
    Back();
    EXPECT_TRUE(Shows("Français"));
    Back();
    EXPECT_TRUE(Shows("JOUER"));

    Back();
    EXPECT_TRUE(Shows("Quitter"));
    // The key both raises and closes the question: this press withdraws it, and the one after
    // raises it again.
    Back();
    EXPECT_TRUE(State()["popup"].is_null());
    Back();
    // The finger is moved by hand so that the answer to the very frame that sees the release can
    // be checked.
    const Vec2 quit = Centre(FindButton(State(), "PopupWindowUI.PopupConfirmed")["rect"]);
    Touch("down", quit);
    Step();
    Touch("up", quit);
    EXPECT_EQ(Step()["quit"], true);
    EXPECT_EQ(Stored("CurrentLanguage"), 1);
}

TEST_F(Menus, TheBackKeyDoesNotResumeARunThatWasLeftInTheSameFrame) {
    Launch();
    Tap("MainMenu.StartGame");
    Tap("HUD.Pause");
    const Vec2 exit = Centre(FindButton(State(), "PauseMenu.Exit")["rect"]);
    // Key and finger go down before the same step and come up before the same later one. Escape
    // alone would resume the run, so Exit has to win.
    Send("key down Escape");
    Touch("down", exit);
    Step();
    Send("key up Escape");
    Touch("up", exit);
    StepSeconds(1);
    EXPECT_EQ(State()["gameState"], "Menu");
}

TEST_F(Menus, TheBackKeyClosesWhatHasOneWayOutAndATankSkinsPreviewWithoutAskingToQuit) {
    Store("SaveVersion", 20170519);
    Store(CurrencyKey("Coins"), 100'000);
    Store(CurrencyKey("FishFood"), 500);
    Store("Pip_ZenStats", R"({"level":7,"fishFoodUsed":1490,"lastCollectTime":"1/31/2026 9:00:00 AM"})");
    Launch();

    struct Case {
        const char* page;
        const char* opener;
        const char* wayOut;
    };
    // The home page's tip, a boost's explanation, the two celebrations, and a skin's preview.
    for (const auto& [page, opener, wayOut] : {
             Case{nullptr, "InfoButton.ShowInfo", "PopupWindowUI.PopupConfirmed"},
             Case{"Bar/Fish", "Growth/Speed", "PopupWindowUI.PopupConfirmed"},
             Case{nullptr, "CharacterSelect.Feed", "CharacterSelect.LevelUpOverlayComplete"},
             Case{"Bar/Tank", "FishTankUI.PurchaseUpgrade", "FishTankUI.DisableLevelUpOverlay"},
             Case{nullptr, "Frozen/Preview", "FishTankUI.CancelPreview"},
         }) {
        // A case without a page stays where the previous one ended, so the order counts: the
        // feeding relies on the fish page opened by the case before.
        if (page) Tap(page);
        Tap(opener, 1.5f);
        ASSERT_TRUE(Offers(wayOut)) << opener;
        Back();
        EXPECT_FALSE(Offers(wayOut)) << opener;
        EXPECT_TRUE(State()["popup"].is_null()) << opener;
    }

    // With nothing left to close, the key asks again.
    Back();
    EXPECT_TRUE(Shows("Would you like to quit?"));
}

TEST_F(Menus, ThePromotedTitlesTakeTurns) {
    Launch();
    for (const char* title : {"burrowby", "duskpost", "burrowby"}) {
        // The search starts at the log's present end; otherwise the third round would find the
        // first round's "burrowby" again.
        const size_t before = Log().size();
        Tap("MainMenu.OpenCrossPromo");
        Tap("OpenAppstoreURL.Open");
        EXPECT_NE(Log().find(std::string("market://details?id=com.example.") + title, before), std::string::npos);
    }
    Quit();
}
