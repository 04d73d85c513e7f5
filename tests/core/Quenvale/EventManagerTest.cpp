/*
 * Checks which listeners a fired event reaches when they are added, removed, repeated, failing or
 * destroyed. The event manager is static, so state would carry over between tests without the Init
 * that starts them. Typed events allow changes to the listeners while they fire; events by id
 * refuse them.
 */
#include <gtest/gtest.h>

#include "core/Quenvale/Events/EventManager.h"
#include "core/Quenvale/Utility/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "playtest/Allocations.h"
#include "support/EngineTest.h"

using namespace Quenvale::Events;

namespace {

struct Ping {};

struct EventHub : testing::Test {
    EventHub() { EventManager::Init(); }

    Listener<Sender, const Ping&> Noting(
        char letter, std::function<void()> then = [] {}) {
        return [=, this](Sender, const Ping&) {
            heard += letter;
            then();
        };
    }

    // Hands back the letters of this fire and clears them. When a listener throws, the clearing is
    // skipped and the letters stay for the next call.
    std::string Fire() {
        EventManager::Fire(this, Ping());
        return std::exchange(heard, "");
    }

    void Note(Sender) { heard += 'n'; }

    std::string heard;
};

struct Hearer : Component {
    void Hear(Sender, const Ping&) { ++heard; }

    // Static, so that the count can still be read after the component is destroyed.
    static inline int heard = 0;
};

using EventHubInScene = EngineTest;

}  // namespace

TEST_F(EventHub, EachListenerThatIsRegisteredAtItsTurnIsCalledOnce) {
    Listener<Sender, const Ping&> a, c = Noting('c'), e = Noting('e');
    // The lambda refers to the variable it is stored in, so that variable is declared beforehand.
    a = Noting('a', [&] { EventManager::RemoveListener(a); });
    const auto b = Noting('b', [&] { EventManager::RemoveListener(c); });
    const auto d = Noting('d', [&] { EventManager::Listen(e); });
    for (const auto& listener : {a, b, b, c, d}) EventManager::Listen(listener);
    // The repeated 'b' is called once, 'c' is removed before its turn, and 'e' is called in the
    // very fire that added it. In the second fire 'a' is gone, and adding 'e' again does not
    // double it.
    EXPECT_EQ(Fire(), "abde");
    EXPECT_EQ(Fire(), "bde");

    EventManager::Init();
    EventManager::Listen(Noting('x', [] { EventManager::RemoveAllListeners(); }));
    EventManager::Listen<Ping>([this] { heard += 'y'; });
    EXPECT_EQ(Fire(), "x");
    EXPECT_EQ(Fire(), "");
}

TEST_F(EventHub, AListenersErrorEndsOnlyThatFire) {
    bool fail = true;
    EventManager::Listen(Noting('a', [&] {
        if (std::exchange(fail, false)) throw Error("broken");
    }));
    EventManager::Listen(Noting('b'));
    EXPECT_THROW(Fire(), Error);
    // The first 'a' is left from the fire that threw before reaching 'b'; "ab" is the second fire.
    EXPECT_EQ(Fire(), "aab");
}

TEST_F(EventHub, ATypedFireAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps its own allocator, which is not counted";
#endif
    // Both texts are too long for a string's usual inline buffer, so copying the event would
    // allocate and be counted.
    struct Catch {
        std::string fish = "a blue tang that swam too far from its reef";
        std::string place = "the kelp forest beyond the second wreck";
    };
    std::size_t letters = 0;
    const Listener<Sender, const Catch&> count = [&](Sender, const Catch& event) { letters += event.fish.size(); };
    EventManager::Listen(count);
    EventManager::Listen<Catch>([&](Sender, const Catch& event) { letters += event.place.size(); });
    const Catch event;

    // Counted from here because registering the listeners may allocate.
    const std::uint64_t before = AllocationCount();
    EventManager::Fire(this, event);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(letters, event.fish.size() + event.place.size());
}

TEST_F(EventHub, EventsByIdRefuseChangesDuringTheirFire) {
    EventManager::Listen("id", {this, &EventHub::Note});
    // Naming the same object and method again makes an equal listener, so it is called once.
    EventManager::Listen("id", {this, &EventHub::Note});
    EventManager::Fire("id", nullptr);
    EventManager::Fire("other", this);
    EXPECT_EQ(heard, "n");

    EventManager::Listen("id", [this](Sender) { EventManager::RemoveListener("id", {this, &EventHub::Note}); });
    EXPECT_THROW(EventManager::Fire("id", this), Quenvale::InvalidOperationError);
}

TEST_F(EventHub, RefusesWhatIsMissing) {
    // A typed event needs a sender, whereas an event by id was fired with null above.
    EXPECT_THROW(EventManager::Fire(nullptr, Ping()), ArgumentError);
    EXPECT_THROW(EventManager::Listen(Listener<Sender, const Ping&>()), ArgumentError);
    EXPECT_THROW(EventManager::Fire("  ", this), ArgumentError);
    EXPECT_THROW(EventManager::RemoveListener("id", {}), ArgumentError);
}

TEST_F(EventHubInScene, PassesOverTheListenerOfADestroyedObject) {
    EventManager::Init();
    Types::Add<Hearer>();
    Hearer& hearer = Scene::Create("Hearer").Add<Hearer>();
    EventManager::Listen(Listener<Sender, const Ping&>(&hearer, &Hearer::Hear));
    EventManager::Fire(this, Ping());
    hearer.Owner().DestroyNow();
    EventManager::Fire(this, Ping());
    EXPECT_EQ(Hearer::heard, 1);
}
