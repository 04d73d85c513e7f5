/*
 * Drives the time validator with a scripted HTTP client and a simulated clock, one frame at a
 * time. Sending only records a request, and its answer comes at the start of a frame, so a test
 * can look at the gate between asking and hearing back. Both tests launch the game first, because
 * the popup window they inspect exists only after that.
 */
#include "engine/base/Error.h"
#include "engine/net/Http.h"
#include "engine/time/WallClock.h"
#include "services/time/TimeValidator.h"
#include "support/GameTest.h"
#include "ui/popups/PopupWindowUI.h"

namespace {

/// Answers each request in the next frame with the next "Date" of a script.
class ScriptedServers : public HttpClient {
public:
    static constexpr const char* kSilent = "silent";
    static constexpr const char* kRefused = "refused";

    std::shared_ptr<HttpOperation> Send(const HttpRequest& request) override {
        ++asked;
        return pending = std::make_shared<HttpOperation>(request.url);
    }

    void BeginFrame() override {
        // The check for a pending request comes first, since before the first one `asked - 1`
        // would wrap round. `at` throws if the validator asks more often than the script has
        // dates.
        if (!pending || dates.at(asked - 1) == kSilent) return;
        HttpResponse response;
        response.headers = {{"date", dates[asked - 1]}};
        // A refused answer carries the header as well, so the error and the unreadable date arrive
        // together.
        if (dates[asked - 1] == kRefused) response.error = kRefused;
        pending->Finish(response);
    }

    std::vector<std::string> dates;
    std::size_t asked = 0;

private:
    std::shared_ptr<HttpOperation> pending;
};

using TimeValidatorTest = GameTest;

}  // namespace

TEST_F(TimeValidatorTest, EveryOutcomeOpensTheGateAndRunsWhatWaitedOnce) {
    const auto at = [](const char* time) { return std::string("Sat, 31 Jan 2026 ") + time + " GMT "; };
    const struct {
        std::vector<std::string> dates;
        bool trusted;
        // Seconds by which the simulated clock minus the reported real time is expected to differ.
        // In the first case the dates lie 60 s before and 100 s after noon, and 80 is the mean of
        // those two distances, whereas signed values would average to -20.
        double offset;
    } cases[] = {
        {{at("11:59:00"), ScriptedServers::kRefused, at("12:01:40"), "31 Jan 2026"}, false, 80},
        {{at("11:00:00"), at("12:00:03")}, true, 0},
        {{ScriptedServers::kSilent, ScriptedServers::kRefused, "Sat, soon", ""}, true, 0},
    };
    Launch();
    TimeValidator& time = TimeValidator::Instance();
    PopupWindowUI& popups = *PopupWindowUI::instance;

    for (const auto& [dates, trusted, offset] : cases) {
        WallClock::Simulate(*DateTime::FromCalendar({2026, 1, 31, 12}));
        auto& servers = Devices::Install<HttpClient>(std::make_unique<ScriptedServers>());
        servers.dates = dates;
        std::vector<bool> reports;
        int actions = 0;

        Scene::Create("Asker").Add<Component>().StartRoutine(
            time.ValidateTime([&] { reports.push_back(true); }, [&] { reports.push_back(false); }));
        time.TimeBasedAction([&] { ++actions; }, true);
        EXPECT_EQ(actions, 0);
        EXPECT_EQ(popups.CurrentLayout(), PopupIDs::WaitingIcon);
        // Long enough for the silent server to be given up and the other three asked, all in
        // simulated time.
        StepSeconds(7);

        EXPECT_EQ(reports, std::vector{trusted});
        // Checks both ends: no scripted date is left unasked, and a date only 3 s off stops the
        // asking.
        EXPECT_EQ(servers.asked, dates.size());
        EXPECT_NEAR((WallClock::Now() - time.GetRealTime()).TotalSeconds(), offset, 0.5);
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(time.IsValidated());
        EXPECT_FALSE(popups.IsShowing());
    }
}

TEST_F(TimeValidatorTest, OneWaitingPopupShowsAndOnlyItClosesWhateverTheCallbacksDo) {
    Launch();
    TimeValidator& time = TimeValidator::Instance();
    PopupWindowUI& popups = *PopupWindowUI::instance;
    auto& servers = Devices::Install<HttpClient>(std::make_unique<ScriptedServers>());
    // With no usable date the clock is trusted, so the success callback is the one that runs, and
    // it throws.
    servers.dates.assign(4, ScriptedServers::kRefused);
    bool confirmed = false;
    popups.PopupOrQueue({.title = "Failed", .confirmCallback = [&] { confirmed = true; }});

    Scene::Create("Asker").Add<Component>().StartRoutine(time.ValidateTime([] { throw Error("broken"); }, {}));
    int actions = 0;
    time.TimeBasedAction([&] { ++actions; }, true);
    time.TimeBasedAction([&] { ++actions; }, true);
    StepSeconds(2);
    // Compared only when the fixture is destroyed, so it may be set after the error has escaped.
    expectedErrors = 1;
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(time.IsValidated());
    EXPECT_FALSE(confirmed) << "the popup that was up already is not the waiting one";

    // Confirming brings up whatever is queued behind, which would reveal a second waiting popup
    // left by the two actions.
    popups.PopupConfirmed();
    StepSeconds(1);
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(popups.IsShowing()) << "no waiting popup is left behind";
}
