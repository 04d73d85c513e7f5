/*
 * Follows save profiles from keyed entries to JSON text, through a block of compression and
 * encryption steps, to a file and back. The fixture gives one manager one block, and the tests
 * change the block's processors or the cipher's settings between calls. The gzip and openssl tools
 * serve as an independent reference for the bytes. Other tests damage, block or misname files, and
 * check that a failure is reported while the stored data stays untouched.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/reflect/JsonMapper.h"
#include "state/savedata/CompressionProcessor.h"
#include "state/savedata/DataIOUtility.h"
#include "state/savedata/DataManager.h"
#include "state/savedata/EncryptionProcessor.h"
#include "state/savedata/MultiDataManager.h"
#include "support/GameTest.h"

using namespace Quenvale::SaveData;

namespace {

const std::string kFile = "SaveData/default.data";
// The exact bytes of an unprocessed file for the sample: a UTF-8 byte order mark, then the entries
// in the order they were written. Each value is text whatever its type, with 0 for int, 1 for
// float, 2 for string and 3 for bool, and true is written as "True".
const std::string kText =
    "\xEF\xBB\xBF"
    R"({"keyedData":[{"key":"coins","type":0,"data":"7"},{"key":"name","type":2,"data":"Pip é"},)"
    R"({"key":"speed","type":1,"data":"0.1"},{"key":"won","type":3,"data":"True"}]})";

// A profile with a field beside its keyed entries. Extending the base description keeps the
// entries in the JSON along with the depth.
struct DiverProfile : DataProfile {
    static void Describe(TypeInfo<DiverProfile>& type) {
        type.Extends<DataProfile>();
        type.Field("depth", &DiverProfile::depth);
    }

    int depth = 0;
};

struct Profiles : GameTest {
    Profiles() {
        aes.SetPrimaryKey("first");
        aes.SetSecondaryKey("second");
        // Handed over while still empty: processors assigned to the block later take effect
        // through the manager.
        manager.SetProcessingBlock(block);
    }

    void SaveSample() {
        const auto profile = manager.GetProfile();
        profile->WriteKey("coins", 7);
        profile->WriteKey("name", "Pip é");
        profile->WriteKey("speed", 0.1f);
        profile->WriteKey("won", true);
        // An ASSERT in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(manager.CloseProfile());
    }

    void ExpectSample() {
        const auto profile = manager.GetProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->ReadKeyedInt("coins"), 7);
        EXPECT_EQ(profile->ReadKeyedString("name"), "Pip é");
        // Exact equality is meant: the short text "0.1" has to parse to the same float it came
        // from.
        EXPECT_EQ(profile->ReadKeyedFloat("speed"), 0.1f);
        EXPECT_TRUE(profile->ReadKeyedBool("won"));
        manager.CloseProfile(false);
    }

    /// Passes bytes through a shell pipeline in which `aes` is the openssl tool with the keys of this test.
    std::string Pipe(const std::string& bytes, const std::string& pipeline) {
        dataFolder.Write("in", bytes);
        // Doubled braces are literal ones to fmt. The function's `$1` is empty or `-d`, so the
        // same name encrypts and decrypts. The 64 hex digits of the SHA-256 give the 32-byte key,
        // and the 32 digits of the MD5 give the 16-byte IV.
        const std::string command = fmt::format(
            "aes() {{ openssl enc -aes-256-cbc $1 -K $(printf first | sha256sum | cut -c1-64) "
            "-iv $(printf second | md5sum | cut -c1-32); }}; cd '{}' && cat in | {} > out",
            dataFolder.Path(), pipeline);
        EXPECT_EQ(std::system(command.c_str()), 0) << pipeline;
        return dataFolder.Read("out");
    }

    // Members are destroyed in reverse order, so the manager goes before the block it was given,
    // and the block before its processors.
    CompressionProcessor gzip;
    EncryptionProcessor aes;
    DataProcessingBlock block;
    DataManager manager;
};

}  // namespace

TEST_F(Profiles, FilesAgreeWithGzipAndOpensslInBothOrders) {
    // Loading runs the processors from first to last and saving from last to first: with gzip
    // listed before aes, a save encrypts and then compresses. A null in the list is passed over.
    const struct {
        DataProcessingBlock::List processors;
        const char *decode, *encode;
    } cases[] = {{{}, "cat", "cat"},
                 {{gzip, nullptr, aes}, "gzip -d | aes -d", "aes | gzip"},
                 {{aes, gzip}, "aes -d | gzip -d", "gzip | aes"}};
    for (const auto& [processors, decode, encode] : cases) {
        block.AssignProcessors(processors);
        SaveSample();
        // Only the decoded text is compared, since two gzip writers may produce different bytes
        // for the same content.
        EXPECT_EQ(Pipe(dataFolder.Read(kFile), decode), kText);
        // The other direction: a file made by the tools has to load.
        dataFolder.Write(kFile, Pipe(kText, encode));
        ExpectSample();
        EXPECT_TRUE(manager.DeleteProfileData());
    }
    EXPECT_FALSE(manager.DeleteProfileData());
}

TEST_F(Profiles, EveryPaddingReadsBack) {
    block.AssignProcessors({aes});
    // Zero padding cannot be told from zero bytes that end the data. The JSON text ends in a
    // brace, so stripping them loses nothing.
    for (const auto padding : {CipherPadding::Zeros, CipherPadding::ANSIX923, CipherPadding::ISO10126}) {
        aes.SetPaddingMode(padding);
        SaveSample();
        ExpectSample();
        manager.DeleteProfileData();
    }
}

TEST_F(Profiles, ADamagedOrWronglyKeyedFileGivesAnErrorAndStaysAsItWas) {
    const auto expectRefused = [&](const std::string& bytes) {
        dataFolder.Write(kFile, bytes);
        // Cleared so that the single error counted below belongs to this attempt.
        log.clear();
        // The expression is false only if all three calls ran and failed. The save comes last, to
        // show that a failed load leaves no empty profile that could replace the file.
        EXPECT_FALSE(manager.GetProfile() || manager.HasLoadedProfile() || manager.SaveProfile());
        EXPECT_EQ(Logged("is unable to load a profile of type 'DataProfile'"), 1);
        EXPECT_EQ(dataFolder.Read(kFile), bytes);
    };
    for (const DataProcessingBlock::List& processors : {DataProcessingBlock::List{gzip, aes}, {aes, gzip}, {aes}, {}}) {
        block.AssignProcessors(processors);
        // The damaged file of the round before would keep SaveSample from getting a profile.
        manager.DeleteProfileData();
        SaveSample();
        const std::string good = dataFolder.Read(kFile);
        // Tries every shorter length, from an empty file to one that lacks just its last byte.
        for (std::size_t size = 0; size < good.size(); ++size) expectRefused(good.substr(0, size));
        std::string altered = good;
        // Flipping one bit changes the byte whatever it was and keeps the length, so the damage
        // cannot be noticed by size.
        altered[good.size() / 2] ^= '\x80';
        expectRefused(altered);
        // Without processors the key plays no part, and the intact file would load.
        if (processors.empty()) continue;

        aes.SetPrimaryKey("wrong");
        expectRefused(good);
        // Otherwise the next round would save with the wrong key and then read its file back with
        // it.
        aes.SetPrimaryKey("first");
    }
}

TEST_F(Profiles, AFailedSaveKeepsTheOldFileAndTheProfile) {
    block.AssignProcessors({aes});
    SaveSample();
    const std::string good = dataFolder.Read(kFile);
    manager.GetProfile()->WriteKey("coins", 8);

    // Without padding, AES-CBC takes only whole 16-byte blocks. The sample is 169 bytes, nine more
    // than ten blocks, so encryption fails before the file is touched.
    aes.SetPaddingMode(CipherPadding::None);
    EXPECT_FALSE(manager.CloseProfile());
    aes.SetPaddingMode(CipherPadding::PKCS7);
    // Every write to /dev/full fails as on a full disk. The link stands at the temporary name, so
    // the save fails while writing and not while encrypting.
    std::filesystem::create_symlink("/dev/full", dataFolder.Path() + "/" + kFile + ".tmp");
    EXPECT_FALSE(manager.GetProfile()->SaveProfile());
    EXPECT_EQ(dataFolder.Read(kFile), good);
    // The test does not remove the link, so this succeeds only if the failed save left nothing in
    // the way of the next.
    EXPECT_TRUE(manager.GetProfile()->SaveProfile());
}

TEST_F(Profiles, NeitherBlankTextNorAProfileOfATypeOutsideTheTypeListIsTakenForAProfile) {
    struct UnlistedProfile : DataProfile {};
    UnlistedProfile unlisted;
    unlisted.WriteKey("coins", 7);
    MemoryStream saved;
    EXPECT_THROW(DataIOUtility::SaveProfile(saved, unlisted, nullptr), ProfileSerialiserException);
    EXPECT_EQ(saved.Contents(), "") << "an empty record would stand for a profile without entries";

    std::filesystem::create_directory(dataFolder.Path() + "/SaveData");
    dataFolder.Write(kFile, "\xEF\xBB\xBF \n\t");
    EXPECT_FALSE(manager.GetProfile());
    EXPECT_EQ(Logged("Unable to deserialise data for profile of type 'DataProfile' via the serialiser interface "
                     "'Quenvale.SaveData.PlatformJsonProfileSerialiser'"),
              1);
}

TEST_F(Profiles, BadEntriesAreSkippedAndAnUnusedProfileKeepsTheRestWhenSaved) {
    DataProfile profile;
    JsonMapper::Overwrite(profile, R"({"keyedData": [
        {"key": "a", "type": 0, "data": " +1 "}, {"key": "a", "type": 0, "data": "2"}, {"type": 0, "data": "3"},
        {"key": "b", "type": 1, "data": "1,5"}, {"key": "c", "type": 9, "data": ""}, {"key": "d", "type": 2}]})");
    MemoryStream saved;
    DataIOUtility::SaveProfile(saved, profile, nullptr);
    // The four are the second "a", the entry without a key, "1,5", which is no float, and the
    // unknown type 9. The number " +1 " is accepted with its spaces and sign.
    EXPECT_EQ(Logged("Skipping") + Logged("duplicate key"), 4);

    const auto loaded = DataIOUtility::LoadProfile<DataProfile>(saved, nullptr);
    EXPECT_EQ(loaded->ReadKeyedInt("a"), 1);
    EXPECT_EQ(loaded->ReadKeyedFloat("a", -1), -1);
    // An entry without data exists with an empty text, so the fallback is not used.
    EXPECT_EQ(loaded->ReadKeyedString("d", "none"), "");
    EXPECT_FALSE(loaded->ContainsKey("b"));
    EXPECT_THROW(loaded->ContainsKey({}), ArgumentError);
}

TEST_F(Profiles, NamedProfilesStartFromTheirTypesTemplateAndCarryTheirOwnFields) {
    Types::Add<DiverProfile>();
    // Has to be in place before the first call of Instance, which reads these settings.
    Resources::Override("settings/Quenvale/SaveData/MultiDataManager.json", R"({
        "processingBlock": "Quenvale/SaveData/Processing",
        "defaultDataProfiles": [{"type": {"typeName": "DiverProfile"}, "profile": {"type": "DiverProfile", "depth": 5}}]})");
    MultiDataManager& many = *MultiDataManager::Instance();
    const auto ann = many.GetProfile<DiverProfile>("ann");
    ann->depth += 1;
    const auto bob = many.GetProfile("bob");
    // The open profile is of the plain type, and asking for another type raises instead of
    // replacing it.
    EXPECT_THROW(many.GetProfile<DiverProfile>("bob"), Quenvale::InvalidCastError);

    // A folder with something in it, at the path of bob's file, makes his save fail.
    std::filesystem::create_directories(dataFolder.Path() + "/SaveData/bob.data/blocked");
    EXPECT_FALSE(many.CloseAllProfiles());
    EXPECT_TRUE(many.HasLoadedProfile("bob"));
    // One failure does not stop the others: ann was saved and closed, so this old handle no longer
    // saves. Asking again loads the 5 + 1 = 6 from the file.
    EXPECT_FALSE(ann->IsManaged() || ann->SaveProfile());
    EXPECT_EQ(many.GetProfile<DiverProfile>("ann")->depth, 6);
    // Removes ann's file but leaves her profile open, which is why shutdown writes the file again
    // below.
    EXPECT_TRUE(many.DeleteProfileData());
    EXPECT_FALSE(many.DeleteProfileData());

    engine.reset();
    EXPECT_NE(dataFolder.Read("SaveData/ann.data"), "") << "saved at shutdown";
    EXPECT_TRUE(bob->IsManaged()) << "a profile that could not be saved at shutdown stays open";
}

TEST_F(Profiles, ANameCannotLeadOutOfTheFolder) {
    MultiDataManager many;
    for (const std::string name : {"../out", "a\\b", "/tmp/out", ".."}) {
        log.clear();
        manager.SetDataFileName(name);
        // Each of the four calls has to refuse the name by itself. Since `||` stops at the first
        // true, four log lines also prove that all of them ran.
        EXPECT_FALSE(many.GetProfile(name) || many.HasProfileData(name) || manager.GetProfile() ||
                     manager.DeleteProfileData());
        EXPECT_EQ(Logged("could lead out of the save folder"), 4) << name;
    }
}
