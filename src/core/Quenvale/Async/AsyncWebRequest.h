#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/Quenvale/Async/ExtensionMethods.h"
#include "core/Quenvale/Utility/TextForm.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/WebForm.h"
#include "engine/scene/Asset.h"
#include "state/savedata/JsonProcessor.h"

namespace Quenvale::Async {

/// The deployment's settings for web requests, at settings/Quenvale/WebRequests.json.
struct WebRequestSettings : Asset {
    static void Describe(TypeInfo<WebRequestSettings>& type);

    /// Sent as the header "api" of a file update, and never logged.
    std::string fileUpdateKey;
};

/// Sends one HTTP request and turns the response into a `T`: its text for `std::string`, else a record read from its
/// JSON. A failure is logged; it fails the result forms, while the task forms complete with a default `T`.
class AsyncWebRequest {
public:
    enum class ServerRequestType { GET, POST, PUT };

    template <class T>
    using Result = std::shared_ptr<AsyncResult<T>>;

    /// In seconds.
    static constexpr int REQUEST_TIMEOUT_LIMIT = 15;

    static Data::IJSONProcessor& JsonProcessor();
    /// Null puts a default one back.
    static void SetJsonProcessor(std::unique_ptr<Data::IJSONProcessor> processor);

    /// A POST's body is sent as JSON; a GET's is ignored.
    template <class T>
    static Result<T> SendRequest(ServerRequestType type, const std::string& url, const std::string& body = {}) {
        return Send<T>(CreateSendRequest(type, url, body));
    }
    template <class T>
    static Task<T> SendRequestAsync(ServerRequestType type, const std::string& url, const std::string& body = {}) {
        return SendAsync<T>([&] { return CreateSendRequest(type, url, body); });
    }

    template <class T>
    static Result<T> SendPostRequest(const std::string& url, const WebForm& form) {
        return Send<T>(CreateSendRequest(url, form));
    }
    template <class T>
    static Task<T> SendPostRequestAsync(const std::string& url, const WebForm& form) {
        return SendAsync<T>([&] { return CreateSendRequest(url, form); });
    }

    /// A form post that carries the file-update key.
    template <class T>
    static Result<T> UpdateFile(const std::string& url, const WebForm& body) {
        return Send<T>(CreateUpdateRequest(url, body));
    }
    template <class T>
    static Task<T> UpdateFileAsync(const std::string& url, const WebForm& body) {
        return SendAsync<T>([&] { return CreateUpdateRequest(url, body); });
    }

private:
    static constexpr const char* kCouldNotSend = "Failed to send the web request";

    static HttpRequest CreateSendRequest(ServerRequestType type, const std::string& url, const std::string& body);
    static HttpRequest CreateSendRequest(const std::string& url, const WebForm& form);
    static HttpRequest CreateUpdateRequest(const std::string& url, const WebForm& form);

    template <class T>
    static Result<T> Send(const HttpRequest& request) {
        const auto operation = Devices::Get<HttpClient>().Send(request);
        if (!operation) return AsyncResult<T>::CreateAlreadyFailed(kCouldNotSend);

        const auto result = std::make_shared<AsyncResult<T>>();
        operation->completed.Add([result, finished = operation.get()] {
            result->Complete(ProcessWebRequestResult(*finished, result.get()));
        });
        return result;
    }

    /// The request is built in here, before the first wait, so that an error in building it faults the task.
    template <class T>
    static Task<T> SendAsync(FunctionRef<HttpRequest()> createRequest) {
        const auto operation = Devices::Get<HttpClient>().Send(createRequest());
        if (!operation) throw Error(kCouldNotSend);

        const Task<> completion = ExtensionMethods::GetAwaiter(*operation);
        co_await completion;
        co_return ProcessWebRequestResult<T>(*operation, nullptr);
    }

    /// On any failure it logs, fails `result` if there is one, and answers the default. A request that failed gives
    /// its own message; a response that cannot be read gives the error's type and message.
    template <class T>
    static T ProcessWebRequestResult(const HttpOperation& operation, AsyncResult<T>* result) {
        const HttpResponse& response = operation.Response();
        if (!response.Succeeded()) {
            return Failed<T>(
                fmt::format("Web request error ({0}):\n{1} - {2}", operation.Url(), response.error, response.text),
                result);
        }
        try {
            if constexpr (std::is_same_v<T, std::string>) {
                return response.text;
            } else {
                return JsonProcessor().DeserialiseObject<T>(response.text);
            }
        } catch (const std::exception&) {
            return Failed<T>(Utility::ErrorFullText(std::current_exception()), result);
        }
    }

    template <class T>
    static T Failed(const std::string& text, AsyncResult<T>* result) {
        Log::Error(text);
        if (result) result->FailWithError(text);
        return T{};
    }
};

}  // namespace Quenvale::Async
