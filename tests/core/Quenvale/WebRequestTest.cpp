/*
 * Sends real requests to a local server and checks both the bytes that arrive and what comes back.
 * The request calls come in two forms: one returns a result that carries its error, the other a
 * task that gives a default value when the request fails. The engine is stepped while waiting, so
 * that a request can finish.
 */
#include <gmock/gmock.h>

#include "core/Quenvale/Async/AsyncWebRequest.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace testing;
using Quenvale::Async::AsyncWebRequest;
using enum AsyncWebRequest::ServerRequestType;

namespace {

struct Catch {
    static void Describe(TypeInfo<Catch>& type) { type.Field("fish", &Catch::fish); }

    // Starts at 0, so a default can be told from the server's answer of 7.
    int fish = 0;
};

struct WebRequest : GameTest {
    template <class T>
    T Await(const Task<T>& task) {
        LoopbackServer::StepUntil([this] { Step(); }, [&] { return task.IsCompleted(); });
        // Throws the task's error if it failed, which ErrorOf relies on.
        return task.Result();
    }

    /// The error of a request in its result form.
    std::string ErrorOf(const std::string& url) {
        const auto result = AsyncWebRequest::SendRequest<Catch>(GET, url);
        EXPECT_THROW(Await(result->Task()), Error);
        return result->Error();
    }

    /// Those of the last request, in lower case.
    std::vector<std::string> HeaderNames() const {
        const std::string request = server.LastRequest();
        // The body is cut off first, as a colon in its JSON would pass for a header. The request
        // line has no colon and is skipped below.
        const std::string head = request.substr(0, request.find("\r\n\r\n"));
        std::vector<std::string> names;
        for (const std::string_view line : Strings::Split(head, '\n')) {
            const auto colon = line.find(':');
            if (colon != std::string_view::npos) names.push_back(Strings::ToLower(line.substr(0, colon)));
        }
        return names;
    }

    LoopbackServer server{R"({"fish": 7})"};
    // Declared after the server, because members are initialised in order and the address comes
    // from it.
    const std::string url = server.Url("/sea");
};

}  // namespace

TEST_F(WebRequest, EachMethodSendsItsBodyAndHeaders) {
    // A GET drops the body it is given: the request ends at the blank line. Asking for a string
    // returns the answer unparsed.
    EXPECT_EQ(Await(AsyncWebRequest::SendRequestAsync<std::string>(GET, url, "ignored")), R"({"fish": 7})");
    EXPECT_THAT(server.LastRequest(), AllOf(StartsWith("GET /sea "), EndsWith("\r\n\r\n")));

    EXPECT_EQ(Await(AsyncWebRequest::SendRequest<Catch>(POST, url, "{}")->Task()).fish, 7);
    EXPECT_THAT(server.LastRequest(), AllOf(StartsWith("POST /sea "), HasSubstr("Content-Type: application/json\r\n"),
                                            HasSubstr("content-length: 2\r\n"), EndsWith("\r\n\r\n{}")));
    const auto postHeaders = UnorderedElementsAre("host", "accept", "content-type", "content-length");
    EXPECT_THAT(HeaderNames(), postHeaders);

    Await(AsyncWebRequest::SendRequestAsync<Catch>(PUT, url, "é"));
    EXPECT_THAT(server.LastRequest(), AllOf(StartsWith("PUT /sea "), EndsWith("\r\n\r\né")));
    EXPECT_THAT(HeaderNames(), UnorderedElementsAre("host", "accept", "content-length"))
        << "a PUT carries only what the transport adds";

    const WebForm form = WebForm().AddField("a b", "1&2").AddField("c", "é");
    // Names and values are escaped as UTF-8 bytes: the space becomes %20, the ampersand %26 and
    // "é" %C3%A9, which makes 20 characters in all.
    const auto postsForm = AllOf(StartsWith("POST /sea "), HasSubstr(WebForm::kContentType),
                                 HasSubstr("content-length: 20\r\n"), EndsWith("\r\n\r\na%20b=1%262&c=%C3%A9"));
    EXPECT_EQ(Await(AsyncWebRequest::SendPostRequestAsync<Catch>(url, form)).fish, 7);
    EXPECT_THAT(HeaderNames(), postHeaders);
    // This is also a POST of the form, with one header more than the call above.
    Await(AsyncWebRequest::UpdateFile<Catch>(url, form)->Task());
    EXPECT_THAT(server.LastRequest(), AllOf(postsForm, HasSubstr("\r\napi: notarealkey")));
    EXPECT_THAT(HeaderNames(), UnorderedElementsAre("host", "accept", "content-type", "content-length", "api"));
}

TEST_F(WebRequest, AFailureFailsTheResultFormAndGivesTheTaskFormADefault) {
    const std::string missing = server.Url("/status/404");
    EXPECT_EQ(ErrorOf(missing), "Web request error (" + missing + "):\nHTTP 404 - {\"fish\": 7}");
    EXPECT_THAT(ErrorOf(LoopbackServer::RefusingUrl()), HasSubstr("connect"));
    const LoopbackServer babbler("<html>");
    EXPECT_EQ(ErrorOf(babbler.Url("/")), "ContentError: The text is not JSON") << "the error's type and message";

    EXPECT_EQ(Await(AsyncWebRequest::UpdateFileAsync<Catch>(missing, {})).fish, 0);
    // The 404 in both forms and the refused connection make three. The answer that is not JSON
    // fails with its own error.
    EXPECT_EQ(Logged("Web request error"), 3);
    // The value of the api header stays out of the log, although a request that carries it has
    // failed.
    EXPECT_EQ(Logged("notarealkey"), 0);
    // The task form turns a failed request into a default, but an unknown request type still
    // throws.
    EXPECT_THROW(AsyncWebRequest::SendRequestAsync<Catch>(AsyncWebRequest::ServerRequestType{3}, url).Result(),
                 ArgumentError);
}

TEST_F(WebRequest, EveryRequestHasTheTimeoutAndOneThatCannotBeSentFailsAtOnce) {
    struct Refusing : HttpClient {
        std::shared_ptr<HttpOperation> Send(const HttpRequest& request) override {
            EXPECT_EQ(request.timeoutSeconds, 15);
            return nullptr;
        }
    };
    Devices::Install<HttpClient>(std::make_unique<Refusing>());
    // The null operation fails the result before the call returns, so its error is read without a
    // step.
    EXPECT_EQ(AsyncWebRequest::SendRequest<Catch>(GET, url)->Error(), "Failed to send the web request");
    EXPECT_TRUE(AsyncWebRequest::SendPostRequest<Catch>(url, {})->HadError());
}
