#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/services/AnalyticsParameters.h"
#include "engine/services/Attribution.h"
#include "engine/services/CrashReporter.h"
#include "platform/services/EventFile.h"
#include "platform/services/LocalServices.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

struct LocalServices : EngineTest {
    // The base class is built first, so its data folder already has a path here.
    LocalServices() { InstallLocalServices(dataFolder.Path()); }
};

}  // namespace

TEST_F(LocalServices, TheEventFileHoldsALineAnEventAndRotatesWhenFull) {
    const EventFile file(dataFolder.Path());
    // Ten bytes below the limit, less than the first event needs. That append moves the full file
    // aside, and both events land in a new one.
    const std::string full(EventFile::kMostBytes - 10, 'x');
    dataFolder.Write("analytics.jsonl", full);
    file.Append("a\"b", {{"text", "1\n2"}, {"float", 0.1f}, {"none", {}}, {"whole", 3}});
    file.Append("plain", {});

    EXPECT_EQ(dataFolder.Read("analytics.1.jsonl").size(), full.size());
    // A line break inside a value is escaped, which keeps an event on one line, and 0.1f is
    // written in its short form.
    EXPECT_EQ(dataFolder.Read("analytics.jsonl"),
              R"({"name":"a\"b","params":{"text":"1\n2","float":0.1,"none":null,"whole":3}}
{"name":"plain","params":{}}
)");
}

TEST_F(LocalServices, AnEscapedErrorIsReportedOnceAndOnlyAfterTheStart) {
    const auto fail = [](const char* text) { Log::Guard(nullptr, [=] { throw Error(text); }); };
    // Four raises are expected as errors, yet they leave two reports: "early" comes before Start,
    // and the second "first" repeats the one before it.
    expectedErrors = 4;
    CrashReporter& reporter = Devices::Get<CrashReporter>();
    reporter.SetMetadata("mood", "calm");
    fail("early");
    reporter.Start({.address = "secret", .debounce = true, .environment = "test", .release = "game@1"});
    fail("first");
    fail("first");
    fail("second");

    EXPECT_EQ(dataFolder.Read("crash-1.txt"), "release: game@1\nenvironment: test\nmood: calm\nerror: first\n");
    EXPECT_THAT(dataFolder.Read("crash-2.txt"), HasSubstr("error: second"));
    EXPECT_EQ(dataFolder.Read("crash-3.txt"), "");
}

TEST_F(LocalServices, TheAttributionSessionArrivesOffTheMainThread) {
    std::optional<std::thread::id> thread;
    Attribution::Configuration configuration;
    configuration.onSessionSuccess = [&](const Attribution::Session&) { thread = std::this_thread::get_id(); };
    Devices::Get<Attribution>().Start(configuration);
    StepSeconds(1);
    // An empty optional also differs from every id, so without this check a callback that never
    // ran would pass the next line.
    ASSERT_TRUE(thread);
    EXPECT_NE(thread, std::this_thread::get_id());
}
