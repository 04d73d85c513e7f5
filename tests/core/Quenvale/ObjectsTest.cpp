/*
 * Checks the object pool, key-to-value mappings, interface links and version numbers. The pool
 * fixture numbers its items as they are made and notes each callback as a sign and a number, so
 * the text shows which item was enabled, disabled or destroyed, and when. The mapping tests load
 * small scenes from JSON and look at what was switched on or off.
 */
#include <atomic>
#include <thread>

#include "SourceRevision.h"
#include "core/Quenvale/Objects/GenericMappingUtility.h"
#include "core/Quenvale/Objects/PoolConstructors.h"
#include "core/Quenvale/Objects/SerialisableInterface.h"
#include "core/Quenvale/Objects/Version.h"
#include "core/Quenvale/Utility/VersionNumber.h"
#include "services/ads/AdType.h"
#include "support/EngineTest.h"

using namespace Quenvale::Objects;

namespace {

struct GenericPool : EngineTest {
    Listener<int&> Noting(char sign) {
        return [=, this](int& item) { heard += sign + std::to_string(item); };
    }

    std::string heard;
    int made = 0;
    // The callbacks are for enabling, disabling and destroying, in that order, and the pool holds
    // at most 3 items.
    Quenvale::Objects::ObjectPool<int> pool{[this] { return std::make_shared<int>(made++); }, Noting('+'), Noting('-'),
                                            Noting('x'), 3};
};

using Mappings = EngineTest;

struct Lamp {
    virtual ~Lamp() = default;
};

// The interface is no component itself, so a link to one has to be found through the component's
// type.
struct LampPost : Component, Lamp {};

}  // namespace

TEST_F(GenericPool, ReusesItemsAndKeepsToItsLimit) {
    EXPECT_FALSE(pool.BatchSetAlive(4));
    EXPECT_TRUE(pool.BatchSetAlive(3));
    EXPECT_FALSE(pool || pool.GetNextItem());
    EXPECT_EQ(Logged("maximum size of 3"), 1);

    const auto first = pool[0];
    EXPECT_TRUE(pool.ReturnItem(first));
    EXPECT_FALSE(pool.ReturnItem(first));
    EXPECT_EQ(pool.GetNextItem(), first);
    // Both batch calls together enable each item once. Item 0 is then returned once, as its second
    // return is refused, and comes out again.
    EXPECT_EQ(std::exchange(heard, ""), "+0+1+2-0+0");

    // Returning item 0 moved the last item into its place, and taking it again put it at the end,
    // so the order is 2, 1, 0. A negative start searches from the front.
    EXPECT_EQ(pool.FindIndex([](int item) { return item == 2; }, -5), 0);
    EXPECT_TRUE(pool.ReturnItems([](int item) { return item != 1; }));
    // A negative count acts as zero and returns the one item still alive.
    EXPECT_TRUE(pool.BatchSetAlive(-1));
    EXPECT_EQ(heard, "-2-0-1");
    EXPECT_EQ(made, 3);
}

TEST_F(GenericPool, ResettingTellsEveryAliveItemBeforeTheCountFallsAndKeepsThemForReuse) {
    pool.BatchSetAlive(3);
    std::string counts;
    pool.OnDisabled.Add([&](int&) { counts += std::to_string(pool.AliveObjects()); });
    heard.clear();
    pool.ResetPool();
    EXPECT_EQ(heard, "-2-1-0");
    // One digit for each callback: the count stays at 3 until all three items have been told.
    EXPECT_EQ(counts, "333");
    EXPECT_EQ(pool.AliveObjects(), 0);
    EXPECT_EQ(*pool.GetNextItem(), 0);
    EXPECT_EQ(made, 3);
}

TEST_F(GenericPool, CallbacksCanBeAddedAndRemovedFromOtherThreadsWhileThePoolIsInUse) {
    // The other threads touch only the listener list. The pool's items and the noted text stay
    // with this thread, so neither needs a lock here.
    constexpr int kThreads = 4;
    std::atomic<int> calls = 0, finished = 0;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            std::vector<Listener<int&>> mine(16, [&](int&) { ++calls; });
            for (int round = 0; round < 300; ++round) {
                for (const auto& listener : mine) pool.OnEnabled.Add(listener);
                for (const auto& listener : mine) pool.OnEnabled.Remove(listener);
            }
            ++finished;
        });
    }
    while (finished < kThreads) pool.ReturnItem(pool.GetNextItem());
    // Clearing the vector joins the threads, so no listener can be added or removed after this.
    threads.clear();

    calls = 0;
    heard.clear();
    pool.GetNextItem();
    EXPECT_EQ(calls, 0) << "every listener that was added has gone again";
    EXPECT_EQ(heard, "+0");
}

TEST_F(GenericPool, DisposingDestroysAliveAndIdleItemsForGood) {
    pool.BatchSetAlive(2);
    pool.BatchSetAlive(1);
    pool.Dispose();
    pool.Dispose();
    // The alive item 0 is disabled before it is destroyed. Item 1 was already idle and is only
    // destroyed. The second Dispose adds nothing.
    EXPECT_EQ(heard, "+0+1-1-0x0x1");
    EXPECT_THROW(pool.GetNextItem(), Quenvale::ObjectDisposedError);
}

TEST_F(GenericPool, ScenePoolsKeepTheLastSiblingsLastAndDropDestroyedItems) {
    LoadObjects(R"({"Row": {"active": false}, "List": {"children": {"Footer": {}, "Header": {}}}})");
    auto rows = SceneObjectPoolConstructor{At("Row"), At("List"), 2, {At("List/Footer")}}.CreatePool();
    rows.BatchSetAlive(2);
    for (const auto row : rows) EXPECT_TRUE(row->IsActiveInScene());
    // The list holds Header, two rows and Footer, so the last index is 3. Footer was loaded ahead
    // of Header and has been moved behind the rows.
    EXPECT_EQ(At("List/Footer").SiblingIndex(), 3);

    rows[0]->DestroyNow();
    EXPECT_TRUE(rows.GetNextItem());
    // The destroyed row no longer counts: one is left and one was taken, which makes 2.
    EXPECT_EQ(rows.AliveObjects(), 2);
    rows.ResetPool();
    // Child 0 is Header, so child 1 is a row, and resetting has switched it off.
    EXPECT_FALSE(At("List").Child(1).IsActive());
}

TEST_F(Mappings, LookupsTakeTheFirstEntryAndDictionariesTheLast) {
    using Mapping = GenericMapping<std::optional<int>, std::optional<int>>;
    const std::vector<Mapping> list{{1, 10}, {1, 11}, {std::nullopt, 0}, {2, std::nullopt}};
    EXPECT_EQ(GenericMappingUtility::Get(list, 1), 10);
    EXPECT_EQ(GenericMappingUtility::Get(list, 3, -1), -1);
    // The key is there but its value is missing, which counts as a failure unless the last
    // argument is false.
    EXPECT_FALSE(GenericMappingUtility::ForValue(list, 2, {}));
    EXPECT_TRUE(GenericMappingUtility::ForValue(list, 2, {}, false));
    EXPECT_EQ(GenericMappingUtility::ToDictionary(list).at(1), 11);
    // The entry without a key is reported and left out of the dictionary.
    EXPECT_EQ(Logged("Invalid key value at index 2"), 1);
    EXPECT_EQ(GenericMapping(Quenvale::Ads::AdType::Banner, 1.5f).ToString(), "Banner -> 1.5");
}

TEST_F(Mappings, AToggleSwitchesOnOneKeysThings) {
    LoadObjects(R"({"A": {}, "B": {"active": false}, "Both": {"CanvasGroup": {}}})");
    const auto active = [] { return std::array{At("A").IsActive(), At("B").IsActive(), At("Both").IsActive()}; };
    // "Both" is listed under each key, so it must stay on whichever is chosen, even though the
    // other key's things are switched off. The null target is passed over.
    const std::vector<BoolStateToggleMapping> toggles{{false, {At("A"), At("Both")}},
                                                      {true, {At("B"), At("Both"), nullptr}}};
    EXPECT_TRUE(GenericMappingUtility::SetActiveToggle(toggles, true));
    EXPECT_EQ(active(), (std::array{false, true, true}));
    EXPECT_TRUE(GenericMappingUtility::SetActiveToggle(toggles, false, true));
    EXPECT_EQ(active(), (std::array{true, false, true}));

    const ToggleTarget component(At("Both").Components()[0].get());
    // No entry has the key 2, so the result is false, yet the things under key 1 are still
    // switched off.
    EXPECT_FALSE(GenericMappingUtility::SetActiveToggle(std::vector<ComplexToggleMapping<int>>{{1, {component}}}, 2));
    EXPECT_FALSE(component.Enabled());
}

TEST_F(Mappings, AnInterfaceOverrideTakesThePlaceOfTheLinkUntilItIsCleared) {
    Types::Add<LampPost>();
    LoadObjects(R"({"Linked": {"LampPost": {}}, "Override": {"LampPost": {}}, "Plain": {}})");
    SerialisableInterface<Lamp> lamp;
    lamp.SetReference(&At("Plain"));
    EXPECT_FALSE(lamp) << "a link to something without the interface";

    Lamp& linked = At("Linked").Require<LampPost>();
    lamp.SetReference(&At("Linked").Require<LampPost>());
    lamp.SetInterface(&At("Override").Require<LampPost>());
    EXPECT_EQ(lamp.Interface(), &At("Override").Require<LampPost>());
    At("Override").DestroyNow();
    EXPECT_FALSE(lamp) << "a destroyed override does not give way to the link";
    // Clearing the override is what brings the link back.
    lamp.SetInterface(nullptr);
    EXPECT_EQ(lamp.Interface(), &linked);
}

TEST(LibraryVersion, ReadsUpToThreeNumbers) {
    // Spaces and a plus sign are accepted, absent numbers become 0, and whatever follows the third
    // is ignored. An empty text, a trailing dot, a negative number or one above 65535 makes the
    // whole version invalid.
    const std::pair<const char*, Version> cases[] = {
        {"1.2.3", {1, 2, 3}},     {" +4 ", {4, 0, 0}},         {"1.2.3.x", {1, 2, 3}},    {"", Version::Invalid},
        {"1.", Version::Invalid}, {"65536", Version::Invalid}, {"1.-2", Version::Invalid}};
    for (const auto& [text, version] : cases) EXPECT_EQ(Version::FromString(text), version) << text;
    // Parts compare as numbers; as text, "1.10" would come before "1.9".
    EXPECT_LT(Version::FromString("1.9"), Version::FromString("1.10"));
    const Version middle{1, 5, 7};
    // The first part that differs decides, so 0.9.9 is below 1.5.7 despite its larger later parts.
    // An invalid version sorts above this one.
    for (const auto& [other, order] : {std::pair{Version{1, 5, 6}, 1},
                                       {Version{1, 5, 7}, 0},
                                       {Version{1, 6, 0}, -1},
                                       {Version{0, 9, 9}, 1},
                                       {Version::Invalid, -1}}) {
        EXPECT_EQ(middle.CompareTo(other), order) << other.ToString();
    }
}

TEST(LibraryVersion, NamesTheRevisionItWasBuiltFrom) {
    const std::string revision = Quenvale::Utility::VersionNumber::SSH_ID;
    EXPECT_EQ(revision.size(), 40u);
    EXPECT_EQ(revision.find_first_not_of("0123456789abcdef"), std::string::npos) << revision;
    // A build from a checkout knows its revision; one made outside of it, such as from an unpacked release, shows
    // zeros.
    EXPECT_EQ(revision != std::string(40, '0'), TILVANE_SOURCE_FROM_CHECKOUT != 0) << revision;
}
