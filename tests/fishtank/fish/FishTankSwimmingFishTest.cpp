/*
 * Checks how a fish turns its stored record into a level and earnings, then how it evolves and
 * swims. Each test stores its preferences before Launch wherever the launch has to read them.
 * Tests that change a record later go through Load, which makes the first fish read it again.
 */
#include "fishtank/TankTest.h"
#include "fishtank/fish/FishTankSwimmingFish.h"

class TankFishTest : public TankTest {
protected:
    static FishTankSwimmingFish& Fish() { return *Tank().GetTankFish(0); }

    // Writes Pip's record, so it only suits tests where fish 0 is Pip.
    static void Load(const std::string& record) {
        Preferences::SetString("Pip_ZenStats", record);
        Fish().LoadFishState();
    }
};

TEST_F(TankFishTest, EarnsWholeMinutesAtItsLevelsRate) {
    Launch();
    Tuning().fishCoinsPerMinuteLevel1 = 2;
    Tuning().fishCoinsPerMinuteLevel3 = 5;
    Tuning().fishCoinsPerMinuteLevel4 = 1000;
    // Part minutes are dropped towards zero: 59.8 minutes at 2 coins give 59 * 2 = 118, and -10.5
    // give -20. The last case, 5'000'000 * 1000, no longer fits in 32 bits.
    const struct {
        int level;
        double minutesAgo;
        std::int64_t coins;
    } cases[] = {{1, 59.8, 118}, {6, 10, 50}, {10, 10, 10}, {1, -10.5, -20}, {9, 5'000'000, 5'000'000'000}};

    for (const auto& [level, minutesAgo, coins] : cases) {
        Load(FishRecord(level, TimeText(-minutesAgo)));
        EXPECT_EQ(Fish().CollectCoins(), coins) << level;
        // Collecting a gain leaves nothing behind, while a debt from a clock set back stays owed.
        EXPECT_EQ(Fish().RetrieveCoins(), std::min<std::int64_t>(coins, 0)) << level;
    }
}

TEST_F(TankFishTest, DamagedRecordsStillGiveFish) {
    Preferences::SetString("unlockedCharacters", "Pip;Bumble;Minty;");
    Preferences::SetString("Pip_ZenStats", R"({"level":"six)");
    Preferences::SetString("Bumble_ZenStats", FishRecord(40, "yesterday"));
    Preferences::SetString("Minty_ZenStats", FishRecord(-3, TimeText(0)));
    Launch();

    EXPECT_EQ(Fish().Level(), 1);
    EXPECT_EQ(Tank().GetAvailableCoins(false), 0);
    EXPECT_EQ(Logged("Pip cannot be read"), 1);
    EXPECT_EQ(Logged("Bumble has no art for level 40; showing level 9"), 1);
    EXPECT_EQ(Logged("Minty has no art for level -3; showing level 1"), 1);
}

TEST_F(TankFishTest, EvolvesThreeTimesAndStoresItsLevel) {
    Launch();
    // The fourth call finds the fish at level 9 and must leave it there.
    for (const int level : {3, 6, 9, 9}) {
        Fish().Evolve();
        Step();
        EXPECT_EQ(Preferences::GetInt("pip_Level"), level);
        EXPECT_EQ(Fish().Owner().ChildCount(), 1);
    }
    EXPECT_EQ(Tank().GetCoinsPerMinute(), Tuning().fishCoinsPerMinuteLevel4);
}

TEST_F(TankFishTest, SwimsBackInAfterALongFrameCarriedItOut) {
    Launch();
    Fish().Owner().SetPosition({12, 10, 0});
    StepSeconds(6);
    EXPECT_LT(Fish().Owner().Position().x, 11.1f);
}

TEST_F(TankFishTest, FishMadeAtLaunchStartApart) {
    Preferences::SetString("unlockedCharacters", "Pip;Bumble;Minty;Barnaby;");
    Launch();
    // Two fish made at one spot could be at most 2 + 2 = 4 units apart by then, so a gap above 5
    // proves separate starts.
    float widest = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < i; ++j) {
            const Vec3 apart = Tank().GetTankFish(i)->Owner().Position() - Tank().GetTankFish(j)->Owner().Position();
            widest = std::max(widest, apart.XY().Length());
        }
    }
    // After its first second, a fish has swum no more than two units from where it was made.
    EXPECT_GT(widest, 5);
}
