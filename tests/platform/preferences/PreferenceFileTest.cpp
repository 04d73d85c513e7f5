/*
 * Stores preferences in a database file and reads them back through a newly opened PreferenceFile,
 * so what is compared has been on disk. Damage that would end or cripple the test program, such as
 * a kill, a full disk or lost rights, happens in a child process started by EXPECT_EXIT. The
 * parent then opens the same file and looks at what the child left.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/preferences/Preferences.h"
#include "platform/preferences/PreferenceFile.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

PreferenceChanges Coins(int amount) {
    return {.values = {{"coins", amount}}};
}

PreferenceValues Holding(int coins) {
    return {{"coins", coins}};
}

class PreferenceFileTest : public testing::Test {
protected:
    // Opens the file anew, so no other PreferenceFile on this folder may be alive: a second one
    // throws.
    PreferenceValues Stored() const { return PreferenceFile(folder).Load(); }

    const TemporaryFolder parent;
    // The name holds what would end the path in a URI.
    const fs::path folder = parent.Path() + "/data ?#%41";
    const fs::path file = folder / "preferences.db";
};

TEST_F(PreferenceFileTest, KeepsEachTypeAndEachDeletion) {
    // The zero byte is added as a char because inside the literal it would end the string. The
    // text serves as key and as value.
    const std::string awkward = std::string("'); DROP TABLE prefs; ไข่") + '\0' + "more";
    {
        PreferenceFile device(folder);
        ASSERT_TRUE(device.Store({.values = {{"old", 1}}}));
        // The deletion must come before the values of the same change, or "gone" and the others
        // would be wiped with "old".
        ASSERT_TRUE(
            device.Store({.deleteAll = true,
                          .values = {{"gone", 1}, {"int", -7}, {"real", 2.0f}, {"digits", "12"}, {awkward, awkward}}}));
        // A nullopt removes its key, while an empty text is a value and stays.
        ASSERT_TRUE(device.Store({.values = {{"gone", std::nullopt}, {"empty", ""}}}));
    }
    EXPECT_TRUE(fs::exists(file));
    const PreferenceValues expected{{"int", -7}, {"real", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}};
    EXPECT_EQ(Stored(), expected);
}

TEST_F(PreferenceFileTest, ACommitSurvivesAKillAndAnUnfinishedFrameDoesNot) {
    const auto play = [&] {
        Devices::Install<PreferenceDevice>(std::make_unique<PreferenceFile>(folder));
        Preferences::SetInt("coins", 10);
        Preferences::Commit();
        Preferences::EndFrame();
        Preferences::SetInt("coins", 0);
        Preferences::Commit();
        // SIGKILL can't be caught, so no destructor gets to write the 0, which was committed but
        // whose frame never ended. The 10 had its EndFrame.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Stored(), Holding(10));
}

TEST_F(PreferenceFileTest, EachUnreadableFileIsSetAsideAsItWas) {
    fs::create_directories(folder);
    // The second round finds the first name taken and must choose the next one, leaving the
    // earlier file alone.
    for (const std::string aside : {".unreadable", ".unreadable2"}) {
        const std::string rubbish = std::string(2000, 'x') + aside;
        std::ofstream(file) << rubbish;
        {
            PreferenceFile device(folder);
            EXPECT_TRUE(device.Load().empty());
            EXPECT_TRUE(device.Store(Coins(3)));
        }
        std::string kept;
        // Reads up to white space, of which the rubbish has none, so the whole file is compared.
        std::ifstream(file.string() + aside) >> kept;
        EXPECT_EQ(kept, rubbish);
        EXPECT_EQ(Stored(), Holding(3));
    }
}

TEST_F(PreferenceFileTest, ASecondCopyIsRefused) {
    const PreferenceFile first(folder);
    EXPECT_THROW(PreferenceFile{folder}, std::runtime_error);
}

TEST_F(PreferenceFileTest, AFullDiskStillLoadsAndSavesOnceThereIsRoom) {
    PreferenceFile(folder).Store(Coins(1));
    const auto play = [&] {
        // A write beyond the size limit raises this signal, which would end the process. Ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft
        // one again.
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        PreferenceFile device(folder);
        const bool coped = device.Load() == Holding(1) && !device.Store(Coins(2));
        setrlimit(RLIMIT_FSIZE, &usual);
        _exit(coped && device.Store(Coins(3)) ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Stored(), Holding(3));
}

TEST_F(PreferenceFileTest, AReadOnlyFolderStillLoads) {
    PreferenceFile(folder).Store(Coins(1));
    // Another user needs the execute right on the parent to reach the folder below it.
    fs::permissions(parent.Path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, static_cast<fs::perms>(0555));
    const auto play = [&] {
        constexpr uid_t kNobody = 65534;
        // Root may write whatever the permission bits say, so the child gives up that right first.
        // Code 2 tells a failed switch from a failed test.
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        PreferenceFile device(folder);
        _exit(device.Load() == Holding(1) && !device.Store(Coins(2)) ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Stored(), Holding(1));
}

}  // namespace
