/*
 * Sends real requests through the curl client to a server on the loopback interface, stepping
 * engine frames until the operation reports that it is done. Frames have to go on while a request
 * waits, so the tests look at the number of frames as well as at the response.
 */
#include "platform/net/CurlHttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class Http : public EngineTest {
protected:
    /// Answers how many frames the request took.
    int Finish(const HttpOperation& operation) {
        return LoopbackServer::StepUntil([this] { Step(); }, [&] { return operation.IsDone(); });
    }

    LoopbackServer server{"hello"};
    HttpClient& client = Devices::Install<HttpClient>(std::make_unique<CurlHttpClient>());
};

}  // namespace

TEST_F(Http, AGetBringsTheBodyAndTheHeadersInALaterFrame) {
    const auto operation = client.Send({.url = server.Url("/time")});
    EXPECT_GT(Finish(*operation), 0);
    EXPECT_TRUE(operation->Response().Succeeded());
    EXPECT_EQ(operation->Response().text, "hello");
    EXPECT_EQ(operation->Response().Header("date"), "Sat, 31 Jan 2026 12:00:00 GMT");
    EXPECT_EQ(operation->Response().Header("Expires"), std::nullopt);
}

TEST_F(Http, FramesGoOnWhileASilentServerRunsIntoTheTimeout) {
    const auto silent = client.Send({.url = server.Url("/silent"), .timeoutSeconds = 1});
    const auto abandoned = client.Send({.url = server.Url("/silent")});
    Step(2);
    abandoned->Abort();
    // More than two further frames must pass before the one second timeout ends the wait.
    EXPECT_GT(Finish(*silent), 2);
    EXPECT_EQ(silent->Response().error, "Timeout was reached");
    EXPECT_EQ(abandoned->Response().error, "Request aborted");
}

TEST_F(Http, OnlyWebAddressesAreServed) {
    // The file exists, so an empty answer comes from the refused scheme and not from a wrong path.
    dataFolder.Write("secret", "text");
    const auto operation = client.Send({.url = "file://" + dataFolder.Path() + "/secret"});
    Finish(*operation);
    EXPECT_FALSE(operation->Response().Succeeded());
    EXPECT_EQ(operation->Response().text, "");
}
