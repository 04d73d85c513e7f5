/*
 * Builds the HTTP requests that the templates in the header send, and owns the JSON processor that
 * reads their responses. Each request built here gets the same time limit. Uploads with a content
 * type share one helper, and a file update is a form post with one more header.
 */
#include "core/Quenvale/Async/AsyncWebRequest.h"

#include "engine/scene/Resources.h"

namespace Quenvale::Async {
namespace {

// Null until first needed, and again after SetJsonProcessor(nullptr); the next call of
// JsonProcessor() then makes the default.
std::unique_ptr<Data::IJSONProcessor> jsonProcessor;

// The length is counted in bytes, not characters: the body {} gives 2, and a single é in UTF-8
// gives 2 as well.
HttpRequest Upload(HttpMethod method, const std::string& url, const std::string& body, const char* contentType) {
    return {.url = url,
            .method = method,
            .headers = {{"Content-Type", contentType}, {"content-length", std::to_string(body.size())}},
            .body = body,
            .timeoutSeconds = AsyncWebRequest::REQUEST_TIMEOUT_LIMIT};
}

}  // namespace

void WebRequestSettings::Describe(TypeInfo<WebRequestSettings>& type) {
    type.Field("fileUpdateKey", &WebRequestSettings::fileUpdateKey);
}

Data::IJSONProcessor& AsyncWebRequest::JsonProcessor() {
    if (!jsonProcessor) jsonProcessor = std::make_unique<Data::PlatformJsonProcessor>();
    return *jsonProcessor;
}

void AsyncWebRequest::SetJsonProcessor(std::unique_ptr<Data::IJSONProcessor> processor) {
    // This destroys the previous processor, so a reference obtained earlier from JsonProcessor()
    // must not be used afterwards.
    jsonProcessor = std::move(processor);
}

HttpRequest AsyncWebRequest::CreateSendRequest(ServerRequestType type, const std::string& url,
                                               const std::string& body) {
    switch (type) {
        case ServerRequestType::GET: return {.url = url, .timeoutSeconds = REQUEST_TIMEOUT_LIMIT};
        case ServerRequestType::POST: return Upload(HttpMethod::Post, url, body, "application/json");
        case ServerRequestType::PUT:
            // Unlike a POST, a PUT names no content type or length here.
            return {.url = url, .method = HttpMethod::Put, .body = body, .timeoutSeconds = REQUEST_TIMEOUT_LIMIT};
    }
    // Reached just by a value outside the enum, since each named case returns.
    throw ArgumentError("Invalid Server Request Type (_type)");
}

HttpRequest AsyncWebRequest::CreateSendRequest(const std::string& url, const WebForm& form) {
    return Upload(HttpMethod::Post, url, form.Encoded(), WebForm::kContentType);
}

HttpRequest AsyncWebRequest::CreateUpdateRequest(const std::string& url, const WebForm& form) {
    HttpRequest request = CreateSendRequest(url, form);
    request.headers.emplace_back("api", Resources::Load<WebRequestSettings>("Quenvale/WebRequests")->fileUpdateKey);
    return request;
}

}  // namespace Quenvale::Async
