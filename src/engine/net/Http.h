#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/device/Device.h"

enum class HttpMethod { Get, Post, Put };

/// Names and values, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers = {};
    std::string body = {};
    /// For the whole exchange; 0 sets no limit.
    int timeoutSeconds = 0;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }
    /// The value of the header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;

    /// Why the request failed: no connection, a timeout, or a status of 400 or more. Empty on success.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    HttpHeaders headers;
    std::string text;
};

/// A request under way. Poll `IsDone()` or listen to `completed`.
class HttpOperation {
public:
    explicit HttpOperation(std::string url) : url(std::move(url)) {}

    const std::string& Url() const { return url; }
    bool IsDone() const { return done; }
    /// Empty until the request is done.
    const HttpResponse& Response() const { return response; }

    /// Gives the request up: it is done at once, with an error.
    void Abort();
    /// For the client: stores the outcome and raises `completed`, unless the request is done already.
    void Finish(HttpResponse outcome);

    /// Raised once, on the main thread.
    Event<> completed;

private:
    std::string url;
    HttpResponse response;
    bool done = false;
};

/// Sends HTTP and HTTPS requests without ever blocking a frame.
class HttpClient : public Device {
public:
    /// Starts the request, which runs to its end whether or not the operation is kept and is never done before a later
    /// frame. Null when no request can be made at all.
    virtual std::shared_ptr<HttpOperation> Send(const HttpRequest& request) = 0;
};
