// Walks through every screen, popup and tutorial step, once for each language on each shape of screen, and has every
// stop proofread. With TILVANE_SHOTS set to a folder it also leaves a picture of each stop there.

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "support/Journey.h"
#include "support/Proofreader.h"
#include "ui/localisation/LocManager.h"

namespace {

constexpr Vec2 kPhone(540, 960);
constexpr Vec2 kTallPhone(1080, 2340);
constexpr Vec2 kTablet(768, 1024);

/// Phrases that no tap leads to: a banner that the results keep hidden, and popups that LocalisationTest checks.
const std::set<std::string> kOutOfReach = {"Best",
                                           "Unkown error.",
                                           "An unknown error occured",
                                           "You don't have enough fishfood to do that!",
                                           "Something spooky!",
                                           "Strange fish are stirring in the deep.",
                                           "Look for spooky eggs in the shop."};

using Languages = LocManager::Languages;

/// A column of the string table, and whether the screen is tall.
using Setting = std::tuple<int, bool>;

std::string_view LanguageName(int language) {
    return EnumName(static_cast<Languages>(language));
}

std::string NameOf(const testing::TestParamInfo<Setting>& info) {
    const auto [language, tall] = info.param;
    return fmt::format("{}On{}", LanguageName(language), tall ? "TallPhone" : "PhoneAndTablet");
}

/// A saved tank with two eggs: one of that rarity that is ready, and one of the next that is not.
std::string TankWithEggs(int level, int rarity) {
    return fmt::format(R"({};{{"unlockTimeStr":"1/31/2026 11:00:00 AM","eggRarity":{},"ID":0}};)"
                       R"({{"unlockTimeStr":"1/31/2026 12:45:00 PM","eggRarity":{},"ID":1}};)",
                       level, rarity, rarity + 1);
}

class WordsJourney : public Journey, public testing::WithParamInterface<Setting> {
protected:
    void Start() { Launch({"--size", fmt::format("{}x{}", screen.x, screen.y)}); }

    /// A label warns of a phrase that has no row, except a popup's message that was translated before it was queued,
    /// with its number in the place of "#".
    void Stop() {
        Quit();
        constexpr std::string_view kMissing = "Missing string is: ";
        const std::string log = Log();
        for (const std::string_view line : Strings::Split(log, '\n')) {
            if (line.find("Invalid loc text") == line.npos) continue;
            const std::size_t start = line.find(kMissing) + kMissing.size();
            const std::string phrase(line.substr(start, line.rfind(" [") - start));
            EXPECT_TRUE(Proofreader::IsFilledInPhrase(phrase)) << line;
        }
    }

    void ProofreadOn(Vec2 size) {
        const std::string stop = fmt::format("{}_{}_{:02}", LanguageName(language), size.x, stops);
        for (const std::string& fault : proofreader.Read(State(), size)) ADD_FAILURE() << stop << ": " << fault;
        if (const char* folder = std::getenv("TILVANE_SHOTS")) Send(fmt::format("shot {}/{}.png", folder, stop));
    }

    void Resize(Vec2 size) {
        Send(fmt::format("size {} {}", size.x, size.y));
        Step(2);
    }

    /// A tall screen's margins are settled at launch, but a phone's window can be dragged into a tablet's.
    void Proofread() {
        ProofreadOn(screen);
        if (screen == kPhone) {
            Resize(kTablet);
            ProofreadOn(kTablet);
            Resize(kPhone);
        }
        ++stops;
    }

    void Visit(const std::string& control, float settleSeconds = 0.7f) {
        Tap(control, settleSeconds);
        Proofread();
    }

    void VisitPopup(const std::string& control, const std::string& answer = "PopupWindowUI.PopupConfirmed") {
        Visit(control);
        Tap(answer, 0.4f);
    }

    void FollowTheTutorial() {
        std::set<std::string> seen;
        for (int move = 0; Stored("FTUE_Finished_All") != 1; ++move) {
            const Json state = State();
            const Json& step = state["tutorial"];
            if (move > 500) throw Error("The tutorial is stuck at {}", step.dump());

            if (state["popup"] == "SingleOption") {
                Proofread();
                Tap("PopupWindowUI.PopupConfirmed");
            } else if (step.is_null()) {
                StepSeconds(1);
            } else if (seen.insert(step["key"]).second) {
                StepSeconds(2.5f);
                Proofread();
            } else if (state["popup"] == "FTUE") {
                Tap("FTUE/Window/Confirm", 0.4f);
            } else {
                if (!step["focus"].is_null()) TapAt(Centre(step["focus"]));
                StepSeconds(0.5f);
            }
        }
        StepSeconds(1);
        Proofread();
    }

    void PlayARound() {
        Tap("MainMenu.StartGame");
        AwaitScreen("Game");
        StepSeconds(1);
        Proofread();
        VisitPopup("HUD.Pause", "PauseMenu.Resume");
        while (State()["gameState"] != "EOR") StepSeconds(1);
        StepSeconds(6);
        Proofread();
        Tap("EOR_UI.ReturnToMenu");
    }

    void SeeTheOffers() {
        VisitPopup("InfoButton.ShowInfo");
        VisitPopup("MainMenu.OpenCrossPromo", "PopupWindowUI.PopupCancelled");
        VisitPopup("MainMenu.OpenCrossPromo", "PopupWindowUI.PopupCancelled");
        PressKey("Escape");
        StepSeconds(0.7f);
        Proofread();
        Tap("PopupWindowUI.PopupCancelled");

        Visit("FishTank.CollectAdCrab");
        Visit("PopupWindowUI.PopupConfirmed");
        StepSeconds(4);
        Proofread();
        TapAt(Centre(State()["ad"]["close"]));

        Visit("Bar/Eggs");
        Visit("Bar/Shop");
        VisitPopup("EpicEgg");
    }

    /// The pages are opened in the language before this one, so that whatever they wrote then has to be rewritten.
    void ChangeLanguage() {
        for (const char* control : {"Bar/Fish", "Bar/Tank", "Bar/Home", "MainMenu.OpenSettings"}) Tap(control, 0.4f);
        Visit("LocNotifier.ChangeToNextLanguage");
        VisitPopup("Window/RateUs", "Later");
        VisitPopup("Window/Credits", "Credits/Content/Window/Close");
        Visit("Settings/Content/Window/Close");
    }

    void RaiseAFish() {
        Visit("Bar/Fish");
        for (const char* ability : {"Growth/Speed", "Growth/Health", "Growth/EggXP"}) VisitPopup(ability);
        VisitPopup("CharacterSelect.Feed", "CharacterSelect.LevelUpOverlayComplete");
        Proofread();

        // The fish that ads unlock is at the carousel's far end.
        for (int fling = 0; fling < 6; ++fling) DragCarousel(-2, 5);
        StepSeconds(1.5f);
        Proofread();
        TurnCarouselBack();
    }

    void DragCarousel(float places, int frames) {
        const Vec2 middle = screen * Vec2(0.5f, 0.36f);
        const Vec2 half(places * screen.x / 6, 0);
        Swipe(middle - half, middle + half, frames);
    }

    void TurnCarouselBack() {
        DragCarousel(1, 45);
        StepSeconds(0.7f);
        Proofread();
    }

    void Shop() {
        Tap("Bar/Shop");
        VisitPopup("LargeFood");
        VisitPopup("LargeFood");
        Visit("EpicEgg", 2);
        Visit("CharacterUnlock.ClaimCharacter", 3);
        Visit("RateUsNotifier.OpenRatePrompt");
        Tap("RateUsNotifier.ScheduleNextPopup");
    }

    void ImproveTheTank() {
        Visit("Bar/Tank");
        Visit("Haunted/Preview");
        Visit("Window/Buy");
        Visit("Haunted/Unequip");
        for (int level = 1; level <= 5; ++level) {
            level == 1 ? Visit("FishTankUI.PurchaseUpgrade") : Tap("FishTankUI.PurchaseUpgrade");
            Visit("FishTankUI.DisableLevelUpOverlay");
        }
    }

    void LookAtBothEggs() {
        Visit("Bar/Eggs");
        for (int podium = 0; podium < 2; ++podium) {
            const Json state = State();
            std::vector<Vec2> podiums;
            for (const Json& button : state["buttons"]) {
                if (button["calls"] == Json{"FishPodium.OnClick"}) podiums.push_back(Centre(button["rect"]));
            }
            TapAt(podiums.at(podium));
            StepSeconds(1);
            Proofread();
            Tap("HatchScreen/Back", 1);
        }
    }

    const int language = std::get<int>(GetParam());
    const Vec2 screen = std::get<bool>(GetParam()) ? kTallPhone : kPhone;
    Proofreader proofreader{language};
    int stops = 0;
};

TEST_P(WordsJourney, EveryPhraseReadsWellAndEveryControlIsInReach) {
    // A new player.
    Store("CurrentLanguage", language);
    Start();
    FollowTheTutorial();
    SeeTheOffers();
    Stop();

    // A rich one, whose fish is a bite from its last evolution.
    Store("CurrentLanguage", (language + StringTable::kColumns - 1) % StringTable::kColumns);
    Store(CurrencyKey("Coins"), 100'000);
    Store(CurrencyKey("FishFood"), 500);
    Store("Pip_ZenStats", R"({"level":7,"fishFoodUsed":1490,"lastCollectTime":"1/31/2026 9:00:00 AM"})");
    Store("PlaysUntilRateUsShows", 0);
    Start();
    ChangeLanguage();
    PlayARound();
    RaiseAFish();
    Shop();
    ImproveTheTank();
    Stop();

    // One with eggs on the way, and one who has found every fish that they hold.
    Store("fishTankSave", TankWithEggs(2, 0));
    Start();
    LookAtBothEggs();
    Stop();
    Store("fishTankSave", TankWithEggs(5, 2));
    Store("unlockedCharacters",
          "Pip;Bumble;Minty;Barnaby;Skipper;Rosie;Lance;Rory;Lottie;Sprig;Twinkle;Sprocket;Ember;");
    Store("selectedCharacter", "Bumble");
    Start();
    Proofread();
    LookAtBothEggs();
    Tap("Bar/Fish");
    TurnCarouselBack();
    Tap("Bar/Shop");
    VisitPopup("CommonEgg");
    Stop();

    EXPECT_THAT(proofreader.UnreadPhrases(), testing::IsSubsetOf(kOutOfReach))
        << "a row is unused, or a stop is missing";
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizers are slow, and look at the code and not the words: one language for each way of shaping text will do.
const auto kLanguages = testing::Values(int(Languages::Japanese), int(Languages::Thai), int(Languages::Arabic));
#else
const auto kLanguages = testing::Range(0, StringTable::kColumns);
#endif

INSTANTIATE_TEST_SUITE_P(, WordsJourney, testing::Combine(kLanguages, testing::Bool()), NameOf);

}  // namespace
