/*
 * Plays through the game's screens by reading its reported state and making at most one tap per
 * look, until a new run is under way. The search takes a fresh state for every move and leaves the
 * choice of tap to MoveTowardsPlay, which goes by a fixed priority. Two environment variables set
 * the length and the seed of the random journeys.
 */
#include "support/Endurance.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "support/FinishedTutorial.h"

namespace {

/// The controls that lead towards a new run, the most pressing first.
constexpr const char* kWayToPlay[] = {
    "TreasureChestNotifier.Collect",
    "PopupWindowUI.PopupCancelled",
    "PopupWindowUI.PopupConfirmed",
    "Popups/",
    "CharacterUnlock.ClaimCharacter",
    "CharacterSelect.LevelUpOverlayComplete",
    "FishTankUI.DisableLevelUpOverlay",
    "PauseMenu.Exit",
    "PauseMenu.Resume",
    "EOR_UI.ReturnToMenu",
    "MainMenu.StartGame",
    "/Back",
    "/Close",
    "Bar/Home",
};

}  // namespace

Endurance::Json Endurance::RichSave() {
    // The version has to be the current one, or the launch would treat this as an older save and
    // reset the coins.
    Json save{
        {"SaveVersion", 20170519},
        {CurrencyKey("Coins"), 200'000},
        {CurrencyKey("FishFood"), 300},
        {CurrencyKey("HiScore"), 1234},
        {CurrencyKey("EggEXP"), 4000},
        {CurrencyKey("EggEXP_Max"), 4000},
        {"EggsUnlocked", 2},
        {"unlockedCharacters", "Pip;Bumble;Lance;"},
        {"selectedCharacter", "Pip"},
        {"fishTankSave", R"(2;{"unlockTimeStr":"1/31/2026 9:00:00 AM","eggRarity":0,"ID":0};)"},
        {"Pip_ZenStats", R"({"level":3,"fishFoodUsed":100,"lastCollectTime":"1/29/2026 12:00:00 PM"})"},
        {"pip_Level", 3},
        {"OwnedFishTankSkin_0", 1},
        {"adsWatchedFor_Dragon", 3},
    };
    for (const std::string& key : FinishedTutorialKeys()) save[key] = 1;
    return save;
}

int Endurance::Setting(const char* variable) {
    const char* text = std::getenv(variable);
    // An unset variable gives 1, which means the usual length and seed 1. Text that is no number
    // raises an error instead of passing for 1.
    return text ? Strings::ParseInt(text).value() : 1;
}

int Endurance::Scaled(int count) {
    return count * Setting("TILVANE_ENDURANCE");
}

bool Endurance::Shows(const Json& state, const std::string& screenId) {
    return std::ranges::count(state.at("screens"), Json(screenId)) > 0;
}

void Endurance::FindTheWayToARun() {
    constexpr int kMostMoves = 400;
    // A run that was already going does not count; only one seen after the menu does.
    bool cameFromTheMenu = false;
    for (int move = 0; move < kMostMoves; ++move) {
        const Json state = State();
        const bool playing = state["gameState"] == "Game" && Shows(state, "Game") && state["tutorial"].is_null();
        if (playing && cameFromTheMenu) {
            // The screen alone does not prove a live run: the player's state has to change within
            // ten frames.
            Step(10);
            if (State()["player"] != state["player"]) return;
        }
        if (state["gameState"] == "Menu" && state["tutorial"].is_null()) cameFromTheMenu = true;

        // A run from before is left to end by hunger.
        if (!playing) MoveTowardsPlay(state);
        // A run gets 2 s, as there is nothing to tap; a screen gets 0.7 s to react. So 400 moves
        // last between 280 and 800 simulated seconds, apart from the ten-frame checks.
        StepSeconds(playing ? 2 : 0.7f);
    }
    Json state = State();
    for (const char* member : {"texts", "things", "currencies"}) state.erase(member);
    throw Error("A dead end: {}", state.dump());
}

void Endurance::MoveTowardsPlay(const Json& state) {
    if (!state["ad"].is_null()) return TapAt(Centre(state["ad"]["close"]));

    const Json& tutorial = state["tutorial"];
    const bool pointing = !tutorial.is_null() && !tutorial["focus"].is_null();
    // A popup goes before the tutorial's pointer, so with one up the list below is used.
    if (pointing && state["popup"].is_null()) return TapAt(Centre(tutorial["focus"]));

    // The first control in list order wins, so popups are dealt with before the menu's start
    // button. If none is found nothing is tapped, and the caller waits and looks again.
    for (const char* control : kWayToPlay) {
        if (const Json button = FindButton(state, control); !button.is_null()) return TapAt(Centre(button["rect"]));
    }
}
