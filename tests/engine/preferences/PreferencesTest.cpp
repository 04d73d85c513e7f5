/*
 * Runs Preferences against a recording device that starts with two values and keeps the
 * transactions it is given. Writes are visible to reads at once, but reach the device when a frame
 * with a commit ends or on Flush, and a step that raises inside Log::Guard has its writes and its
 * commit rolled back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/preferences/PreferenceDevice.h"
#include "engine/preferences/Preferences.h"
#include "support/RecordingDevice.h"

namespace {

class PreferencesTest : public testing::Test {
protected:
    void TearDown() override {
        // A test's sink may hold references to its locals, so it must not outlive the test.
        Log::SetSink({});
        Preferences::Reset();
        Devices::Clear();
    }

    RecordingDevice& device = Devices::Install<PreferenceDevice>(
        std::make_unique<RecordingDevice>(PreferenceValues{{"coins", 5}, {"name", "Pip"}}));
};

TEST_F(PreferencesTest, AFramesCommitsBecomeOneTransactionThatTakesLaterWritesToo) {
    Preferences::SetInt("coins", 4);
    Preferences::EndFrame();
    EXPECT_TRUE(device.transactions.empty());

    Preferences::Commit();
    Preferences::SetInt("food", 1);
    Preferences::Commit();
    // Written after the last commit, yet it still goes along, since the transaction is gathered
    // when the frame ends.
    Preferences::Delete("name");
    EXPECT_TRUE(device.transactions.empty());
    Preferences::EndFrame();
    Preferences::EndFrame();

    ASSERT_EQ(device.transactions.size(), 1u);
    const decltype(PreferenceChanges::values) expected{{"coins", 4}, {"food", 1}, {"name", std::nullopt}};
    EXPECT_EQ(device.transactions[0].values, expected);
}

TEST_F(PreferencesTest, AFailedCommitGoesWithTheNext) {
    device.works = false;
    Preferences::DeleteAll();
    Preferences::SetInt("food", 1);
    Preferences::Commit();
    Preferences::EndFrame();
    Preferences::EndFrame();
    // The refused attempt is recorded too, and the second EndFrame does not try again without a
    // new commit or flush.
    EXPECT_EQ(device.transactions.size(), 1u);

    device.works = true;
    Preferences::SetInt("coins", 5);
    Preferences::Flush();
    EXPECT_TRUE(device.transactions.back().deleteAll);
    EXPECT_EQ(device.transactions.back().values.size(), 2u);
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheDefaultWithOneWarning) {
    int warnings = 0;
    Log::SetSink([&](Log::Level, std::string_view) { ++warnings; });
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("name", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("absent", 3), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Pip");
    // Two misreads of name give one warning; a key that is absent gives none.
    EXPECT_EQ(warnings, 1);
}

TEST_F(PreferencesTest, AStepThatRaisesTakesBackItsWritesAndItsCommitButNoOtherStepsWrites) {
    Log::SetSink([](Log::Level, std::string_view) {});
    Preferences::SetInt("coins", 4);
    Log::Guard(nullptr, [] {
        Preferences::SetInt("food", 2);
        // Nested guards undo only their own step: food goes back to 2, not to absent, and name
        // returns.
        Log::Guard(nullptr, [] {
            Preferences::SetInt("food", 3);
            Preferences::Delete("name");
            Preferences::Commit();
            throw Error("spilt");
        });
        EXPECT_EQ(Preferences::GetInt("food"), 2);
        EXPECT_EQ(Preferences::GetString("name"), "Pip");
    });
    Log::Guard(nullptr, [] {
        Preferences::DeleteAll();
        Preferences::SetString("name", "Bob");
        Preferences::Commit();
        throw Error("spilt");
    });
    Preferences::EndFrame();
    EXPECT_TRUE(device.transactions.empty());

    // Flush needs no commit, so the writes that survived go out now.
    Preferences::Flush();
    ASSERT_EQ(device.transactions.size(), 1u);
    EXPECT_FALSE(device.transactions[0].deleteAll);
    const decltype(PreferenceChanges::values) expected{{"coins", 4}, {"food", 2}};
    EXPECT_EQ(device.transactions[0].values, expected);
    EXPECT_EQ(Preferences::GetString("name"), "Pip");
}

}  // namespace
