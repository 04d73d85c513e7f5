// With TILVANE_ENDURANCE=100 every stored key suffers every damage in turn, and the file is cut at 200 lengths.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/Endurance.h"

namespace {

using Json = Journey::Json;
using testing::HasSubstr;

struct Damage {
    const char* name;
    Json toNumber;
    Json toText;

    const Json& To(const Json& sound) const { return sound.is_string() ? toText : toNumber; }
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

/// A text that passes for a tank's save, with an egg.
std::string TankWith(const std::string& number) {
    return fmt::format(R"({0};{{"unlockTimeStr":"12/31/9999 11:59:59 PM","eggRarity":0,"ID":{0}}};)", number);
}

/// A text that passes for a fish's record.
std::string FishWith(const std::string& number, const std::string& time) {
    return fmt::format(R"({{"level":{0},"fishFoodUsed":{0},"lastCollectTime":"{1}"}})", number, time);
}

const Damage kDamages[] = {
    {"WrongType", "12", 12},
    {"Empty", nullptr, ""},
    {"Garbage", 0.5, "{\";;[}%s{0}\x01\u202E;../\\;" + std::string(5000, '[')},
    {"Negative", -7, TankWith("-7")},
    {"Least", std::numeric_limits<std::int64_t>::min(), FishWith("-2147483648", "1/1/0001 12:00:01 AM")},
    {"Huge", std::numeric_limits<std::int64_t>::max(), TankWith("2147483647")},
    {"Large", 1'000'000, FishWith("2147483647", "12/31/9999 11:59:59 PM")},
};

/// What a player would miss.
const std::string kValuables[] = {Journey::CurrencyKey("Coins"),
                                  Journey::CurrencyKey("FishFood"),
                                  Journey::CurrencyKey("HiScore"),
                                  "unlockedCharacters",
                                  "fishTankSave",
                                  "OwnedFishTankSkin_0",
                                  "Pip_ZenStats"};

class DamageJourney : public Endurance {
protected:
    /// Has the game fill in a save with every key that it writes.
    DamageJourney() {
        sound = RichSave();
        sound.update(Json{{"CurrentLanguage", 0},
                          {"ActiveFishTankSkin", 0},
                          {"PlaysUntilRateUsShows", 2},
                          {"TimeForNextRateUsPopup", "2/1/2026 12:00:00 PM"},
                          {"RoundsPlayed", 9},
                          {"TotalFishEaten", 99},
                          {"mute_sfx", 0},
                          {"mute_music", 0}});
        StoreAll(sound);
        Launch();
        Quit();
        sound = StoredAll();
    }

    void TapIfThere(const std::string& control) {
        const Json button = FindButton(State(), control);
        if (button.is_null()) return;
        TapAt(Centre(button["rect"]));
        StepSeconds(0.7f);
    }

    /// Uses whatever reads the save, as far as it is on offer, and then plays a run to its results.
    void PlayAround() {
        for (const char* control :
             {"FishTank.CollectCoins", "TreasureChestNotifier.Collect", "Bar/Eggs", "UIEggScreen.UnlockNewEgg",
              "Bar/Tank", "FishTankUI.PurchaseUpgrade", "FishTankUI.DisableLevelUpOverlay", "Bar/Fish",
              "CharacterSelect.Feed", "Bar/Shop", "SmallFood"}) {
            TapIfThere(control);
        }
        FindTheWayToARun();
        for (int waits = 0; waits < 30 && State()["gameState"] == "Game"; ++waits) StepSeconds(2);
        StepSeconds(2);
    }

    /// Launches on the sound save with the keys damaged.
    void Survive(const std::vector<std::string>& keys, const Damage& damage) {
        Json save = sound;
        for (const std::string& key : keys) save[key] = damage.To(sound[key]);
        StoreAll(save);
        Launch();
        Send("focus off");
        Send("focus on");

        // Coins do not carry over from another version of the save, or from one whose version cannot be read.
        const Json version = save["SaveVersion"];
        if (!version.is_number_integer() || version != sound["SaveVersion"]) save[CurrencyKey("Coins")] = 0;
        const Json kept = StoredAll();
        for (const std::string& key : kValuables) {
            if (save[key] == sound[key]) {
                EXPECT_EQ(kept[key], sound[key]) << key;
            } else if (std::ranges::count(keys, key) && key != "OwnedFishTankSkin_0" &&
                       damage.name == std::string("WrongType")) {
                EXPECT_THAT(Log(), HasSubstr(key));
            }
        }
        // An amount is loaded as it was stored, below zero too, unless the game sets it itself as it starts.
        const Json state = State();
        for (const auto& [currency, amount] : state["currencies"].items()) {
            const Json& stored = save[CurrencyKey(currency)];
            if (stored.is_number_integer() && stored < 0) {
                const auto loaded = std::max<std::int64_t>(stored.get<std::int64_t>(), INT32_MIN);
                EXPECT_TRUE(amount == loaded || amount >= 0) << currency << " " << amount;
            } else {
                EXPECT_GE(amount, 0) << currency;
            }
        }
        PlayAround();
        Quit();
    }

    Json sound;
};

class DamagedKeys : public DamageJourney, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedKeys, LeaveTheGamePlayableAndTheRestOfTheSaveAsItWas) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : sound.items()) keys.push_back(key);

    // First all at once, but for those that would start the game anew and so hide the damage.
    std::vector<std::string> most = keys;
    std::erase_if(most, [](const std::string& key) { return key.starts_with("FTUE") || key == "SaveVersion"; });
    Survive(most, GetParam());

    for (int turn = 0; turn < Scaled(1) && !keys.empty() && !HasFailure(); ++turn) {
        const std::string key = OneOf(keys);
        std::erase(keys, key);
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(Survive({key}, GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedKeys, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

TEST_F(DamageJourney, ATutorialThatNoLongerFitsTheTankIsSkipped) {
    Json progressLost = sound;
    for (const auto& [key, value] : sound.items()) {
        if (key.starts_with("FTUE")) progressLost.erase(key);
    }
    const Json eggLost{{"FTUE_BOOKMARK_FTUE_Run_TapToPlay", 1},
                       {"FTUE_BOOKMARK_FTUE_HatchEgg_ClaimEgg", 1},
                       {"FTUE_Finished_FTUE_HatchEgg_ClaimEgg", 1}};
    for (const Json& save : {progressLost, eggLost}) {
        StoreAll(save);
        Launch();
        FindTheWayToARun();
        Quit();
        EXPECT_THAT(Log(), HasSubstr("skipping the tutorial"));
    }
}

TEST_F(DamageJourney, AFileThatWasCutShortIsSalvagedAndSavingGoesOn) {
    const std::string file = dataFolder.Read("preferences.db");
    for (int cut = 0; cut < Scaled(2) && !HasFailure(); ++cut) {
        // A cut within the last page is the hardest to notice.
        const bool inLastPage = cut % 2 == 0;
        const int size = static_cast<int>(file.size());
        const std::string rest = file.substr(0, Between(inLastPage ? size - 4000 : 2, size - 100));
        SCOPED_TRACE(fmt::format("{} of {} bytes", rest.size(), size));
        dataFolder.Clear();
        dataFolder.Write("preferences.db", rest);

        Launch();
        if (StoredAll() != sound) {
            EXPECT_THAT(Log(), HasSubstr("preferences.db"));
            EXPECT_TRUE(dataFolder.Read("preferences.db.unreadable") == rest);
        }
        if (inLastPage) {
            EXPECT_EQ(Stored("unlockedCharacters"), sound["unlockedCharacters"]);
        }
        PlayAround();
        const int coins = Amount("Coins");
        Quit();
        EXPECT_THAT(Log(), testing::Not(HasSubstr("Cannot save")));
        EXPECT_EQ(Stored(CurrencyKey("Coins")), coins);
    }
}

TEST_F(DamageJourney, AFullDiskLeavesTheGamePlayableAndTheSaveAsItWas) {
    // The game inherits a limit on the size of files that leaves room for its log alone.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{30'000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    expectedErrors.emplace_back("Cannot save");
    Start();
    setrlimit(RLIMIT_FSIZE, &usual);

    StepSeconds(1);
    EXPECT_EQ(Amount("Coins"), sound[CurrencyKey("Coins")]);
    PlayAround();
    Quit();
    EXPECT_THAT(Log(), HasSubstr("Cannot save"));
    EXPECT_EQ(StoredAll(), sound);
}

TEST_F(DamageJourney, AFileInPlaceOfTheDataFolderLeavesTheGamePlayable) {
    std::filesystem::remove_all(dataFolder.Path());
    std::ofstream(dataFolder.Path()) << "in the way";
    expectedErrors.emplace_back("Cannot save");
    Launch();
    FindTheWayToARun();
    Quit();
    EXPECT_THAT(Log(), HasSubstr("Cannot save"));
}

}  // namespace
