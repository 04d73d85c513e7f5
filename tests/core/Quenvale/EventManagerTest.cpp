#include <gtest/gtest.h>

#include "core/Quenvale/Events/EventManager.h"
#include "core/Quenvale/Utility/Errors.h"

using namespace Quenvale::Events;

namespace {

struct Ping {};

struct EventHub : testing::Test {
    EventHub() { EventManager::Init(); }

    Listener<Sender, Ping> Noting(
        char letter, std::function<void()> then = [] {}) {
        return [=, this](Sender, Ping) {
            heard += letter;
            then();
        };
    }

    std::string Fire() {
        EventManager::Fire(this, Ping());
        return std::exchange(heard, "");
    }

    void Note(Sender) { heard += 'n'; }

    std::string heard;
};

}  // namespace

TEST_F(EventHub, EachListenerThatIsRegisteredAtItsTurnIsCalledOnce) {
    Listener<Sender, Ping> a, c = Noting('c'), e = Noting('e');
    a = Noting('a', [&] { EventManager::RemoveListener(a); });
    const auto b = Noting('b', [&] { EventManager::RemoveListener(c); });
    const auto d = Noting('d', [&] { EventManager::Listen(e); });
    for (const auto& listener : {a, b, b, c, d}) EventManager::Listen(listener);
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
    EXPECT_EQ(Fire(), "aab");
}

TEST_F(EventHub, EventsByIdRefuseChangesDuringTheirFire) {
    EventManager::Listen("id", {this, &EventHub::Note});
    EventManager::Listen("id", {this, &EventHub::Note});
    EventManager::Fire("id", nullptr);
    EventManager::Fire("other", this);
    EXPECT_EQ(heard, "n");

    EventManager::Listen("id", [this](Sender) { EventManager::RemoveListener("id", {this, &EventHub::Note}); });
    EXPECT_THROW(EventManager::Fire("id", this), Quenvale::InvalidOperationError);
}

TEST_F(EventHub, RefusesWhatIsMissing) {
    EXPECT_THROW(EventManager::Fire(nullptr, Ping()), ArgumentError);
    EXPECT_THROW(EventManager::Listen(Listener<Sender, Ping>()), ArgumentError);
    EXPECT_THROW(EventManager::Fire("  ", this), ArgumentError);
    EXPECT_THROW(EventManager::RemoveListener("id", {}), ArgumentError);
}
