/*
 * Checks how singletons, settings, environment variables and platform flags behave when their
 * source is absent, doubled or broken. Singleton components are found in loaded scenes, whereas
 * settings come from resources, which a test can override. Several tests count log lines, which
 * shows whether work was repeated.
 */
#include "core/Quenvale/Environment/EnvironmentSettings.h"
#include "core/Quenvale/Management/PlatformFlags.h"
#include "services/ads/AdsOverrides.h"
#include "services/consent/TrackingConsent.h"
#include "support/GameTest.h"

using namespace Quenvale;
using Environment::EnvironmentSettings;
using Management::PlatformFlags;

namespace {

// Each value of the parameter makes a separate type with an instance of its own, so the two cases
// do not affect each other.
template <bool createDefault>
struct Absent : Singleton::ScriptableSingleton<Absent<createDefault>> {
    static constexpr Singleton::ScriptableSingletonAttribute kDescriptor{"Nowhere", createDefault};
};

struct Undescribed : Singleton::ScriptableSingleton<Undescribed> {};

using Singletons = GameTest;
using BuildEnvironment = GameTest;

}  // namespace

TEST_F(Singletons, TheFirstComponentStaysAndACopyRemovesItself) {
    using Privacy::TrackingConsent;
    EXPECT_FALSE(TrackingConsent::Instance());
    EXPECT_EQ(Logged("Found no instance of TrackingConsent in scene"), 1);

    LoadObjects(R"({"First": {"TrackingConsent": {}}, "Second": {"TrackingConsent": {}}})");
    Step();
    EXPECT_EQ(&TrackingConsent::Instance()->Owner(), &At("First"));
    // It has already initialised itself on waking, so a second call reports false.
    EXPECT_FALSE(TrackingConsent::Instance()->Initialise());
    EXPECT_TRUE(TrackingConsent::Instance()->SurvivesSceneLoads());
    EXPECT_EQ(Logged("Duplicate instance of the singleton class [Quenvale.Privacy.TrackingConsent]"), 1);
    // The copy takes its whole object with it.
    EXPECT_FALSE(Scene::Root().FindChild("Second"));

    // Destroying the holder frees the place, so a component loaded later can become the instance.
    At("First").DestroyNow();
    EXPECT_FALSE(TrackingConsent::HasInstance());

    LoadObjects(R"({"Third": {"TrackingConsent": {"preventDestroyOnLoad": false}}})");
    Step();
    EXPECT_TRUE(TrackingConsent::Instance()->Initialised());
    EXPECT_FALSE(TrackingConsent::Instance()->SurvivesSceneLoads());
}

TEST_F(Singletons, SettingsAreACopyADefaultOrNothing) {
    Ads::AdsOverrides::Instance()->initialLoadAds = {};
    EXPECT_EQ(Ads::AdsOverrides::Instance()->initialLoadAds, Ads::AdType{});
    // The change above went to the instance's own copy and left the loaded resource as it was.
    EXPECT_NE(Resources::Load<Ads::AdsOverrides>("Quenvale/Ads/AdsOverrides")->initialLoadAds, Ads::AdType{});

    Types::Add<Absent<true>, Absent<false>>();
    // Two calls show that the default is kept: it is created, and logged, only once.
    for (int call = 0; call < 2; ++call) EXPECT_TRUE(Absent<true>::Instance() && !Absent<false>::Instance());
    EXPECT_EQ(Logged("Creating a default..."), 1);
    EXPECT_EQ(Logged("Add one to to use"), 2);
    EXPECT_THROW(Undescribed::Instance(), NullReferenceError);
}

TEST_F(BuildEnvironment, IsReadAgainUntilItLoadsAndThenAnswersVariables) {
    constexpr const char* kFile = "settings/Quenvale/EnvironmentSettings.bytes";
    Resources::Override(kFile, "{");
    // A file that does not parse gives the caller's default. The failure is not remembered, so the
    // next call reads the replaced file.
    EXPECT_EQ(EnvironmentSettings::GetVariable("lives", 3), 3);
    EXPECT_EQ(Logged("[EnvironmentSettings] Failed to parse"), 1);

    Resources::Override(kFile, R"({"name": "Beta", "variables": [
        {"key": "lives", "value": "1"}, {"key": "lives", "value": "12"}, {"key": "easy", "value": "TRUE"}]})");
    // The later of two equal keys wins, so "12" replaces "1". A value that is no number, such as
    // "TRUE", gives the default when read as one, but is true as a bool whatever its case.
    EXPECT_EQ(EnvironmentSettings::GetVariable("lives", 3), 12);
    EXPECT_EQ(EnvironmentSettings::GetVariable("easy", 3), 3);
    EXPECT_EQ(EnvironmentSettings::TryGetVariable<bool>("easy"), true);
    EXPECT_EQ(Logged("Duplicate variable value under the key 'lives'"), 1);

    LoadObjects(R"({"Beta": {"DestroyForEnvironment": {"destroyForEnvironments": ["Beta"]}},
                    "Live": {"DestroyForEnvironment": {"destroyForEnvironments": ["Live"]}},
                    "Here": {"DestroyForPlatforms": {"destroyOnPlatforms": ["Linux", "Android"]}},
                    "There": {"DestroyForPlatforms": {"destroyOnPlatforms": ["Windows"]}}})");
    Step();
    // The environment's name comes from the file above, so "Beta" is removed and "Live" stays. The
    // platform half expects a Linux or Android build.
    EXPECT_FALSE(Scene::Root().FindChild("Beta") || At("Here").IsActive());
    EXPECT_TRUE(At("Live").IsActive() && At("There").IsActive());
}

TEST(Platforms, PrintInTheOrderOfTheirBits) {
    const PlatformFlags flags{PlatformKind::Linux, PlatformKind::Android};
    // Linux was given first, so the text follows the bits and not the arguments.
    EXPECT_EQ(flags.ToString(), "Android | Linux");
    EXPECT_EQ((flags ^ PlatformKind::Android), PlatformFlags(PlatformKind::Linux));
    EXPECT_EQ((flags & PlatformKind::IOS).ToString(), "Empty");
    // With -1 all bits are set, which prints as one word instead of a list.
    EXPECT_EQ(PlatformFlags(-1).ToString(), "Everything");
}
