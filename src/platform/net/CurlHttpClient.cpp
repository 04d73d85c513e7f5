/*
 * Runs HTTP requests side by side through one libcurl multi handle, without blocking the caller.
 * Send wraps a request in a Transfer and returns the operation to watch. Nothing moves until
 * BeginFrame, which has to be called again and again: it lets libcurl advance the transfers, then
 * posts a task with the response of each one that ended and drops it. The library object is made
 * by the first Send and shared by the transfers.
 */
#include "platform/net/CurlHttpClient.h"

#include <algorithm>

#include "engine/async/Tasks.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/net/CurlLibrary.h"

namespace {

constexpr long kMostRedirects = 10;
constexpr long kFirstErrorStatus = 400;

// Header names are compared in lower case, as HTTP ignores their case.
bool Labelled(const HttpRequest& request) {
    return std::ranges::any_of(request.headers,
                               [](const auto& header) { return Strings::ToLower(header.first) == "content-type"; });
}

// libcurl takes any return value other than the number of bytes offered as a failure and aborts
// the transfer.
size_t AppendBody(char* data, size_t, size_t size, void* text) {
    static_cast<std::string*>(text)->append(data, size);
    return size;
}

}  // namespace

/// One request, from joining libcurl's set of transfers to leaving it.
class CurlHttpClient::Transfer {
public:
    Transfer(const CurlLibrary& curl, const HttpRequest& request)
        : curl(curl), operation(std::make_shared<HttpOperation>(request.url)) {
        curl.EasySetopt(easy, CURLOPT_URL, request.url.c_str());
        curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts, which is unsuitable with several
        // threads.
        curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name lookup.
        curl.EasySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Limits the whole transfer, connecting included; 0 would mean no limit.
        curl.EasySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        // libcurl keeps this address, so a Transfer must stay where it is in memory; Send
        // therefore holds it by unique_ptr.
        curl.EasySetopt(easy, CURLOPT_WRITEDATA, &text);
        // A redirect would carry the caller's headers, which may hold a key, to whichever host it names.
        curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.headers.empty()));
        curl.EasySetopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        if (request.method != HttpMethod::Get) {
            // The size must be set before the body is copied. Otherwise libcurl would measure the
            // body as a C string and stop at its first zero byte.
            curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl.EasySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // The body options above have already made this a POST; this changes only the method's
        // name.
        if (request.method == HttpMethod::Put) curl.EasySetopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        for (const auto& [name, value] : request.headers) {
            headers = curl.SlistAppend(headers, (name + ": ").append(value).c_str());
        }
        // Otherwise libcurl would label a body that the request leaves unlabelled as a form.
        if (request.method != HttpMethod::Get && !Labelled(request))
            headers = curl.SlistAppend(headers, "Content-Type:");
        curl.EasySetopt(easy, CURLOPT_HTTPHEADER, headers);
        started = easy && curl.MultiAddHandle(curl.multi, easy) == CURLM_OK;
    }

    // The handle has to leave the set before it is cleaned up, and the header list goes last
    // because libcurl uses it without copying it.
    ~Transfer() {
        curl.MultiRemoveHandle(curl.multi, easy);
        curl.EasyCleanup(easy);
        curl.SlistFreeAll(headers);
    }

    // Moves the body out, so it can be called only once for a transfer.
    HttpResponse TakeResponse(CURLcode result) {
        HttpResponse response;
        long status = 0;
        // The status stays 0 when no answer arrived.
        curl.EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.text = std::move(text);
        // The -1 picks the last request of a redirect chain, so headers of the redirects
        // themselves are left out.
        for (curl_header* header = nullptr; (header = curl.EasyNextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        // A failed transfer takes precedence over the status. A completed 404 gives "HTTP 404",
        // and its body is still returned.
        if (result != CURLE_OK) {
            response.error = curl.EasyStrerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = "HTTP " + std::to_string(status);
        }
        return response;
    }

    const CurlLibrary& curl;
    CURL* const easy = curl.EasyInit();
    const std::shared_ptr<HttpOperation> operation;
    bool started = false;

private:
    curl_slist* headers = nullptr;
    std::string text;
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
    // These will never complete, and a listener may be holding its own operation.
    for (const auto& transfer : transfers) transfer->operation->completed.Clear();
}

// Returns null when the library cannot be set up or libcurl does not accept the transfer. A later
// call tries again to set up the library.
std::shared_ptr<HttpOperation> CurlHttpClient::Send(const HttpRequest& request) {
    try {
        if (!library) library = std::make_unique<CurlLibrary>();
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
    auto transfer = std::make_unique<Transfer>(*library, request);
    if (!transfer->started) return nullptr;
    return transfers.emplace_back(std::move(transfer))->operation;
}

void CurlHttpClient::BeginFrame() {
    // Transfers that end by themselves are erased below, so an operation already done here was
    // ended elsewhere. Destroying its Transfer withdraws it from libcurl.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->operation->IsDone(); });
    if (transfers.empty()) return;

    const CurlLibrary& curl = *library;
    int count = 0;
    curl.MultiPerform(curl.multi, &count);
    while (const CURLMsg* message = curl.MultiInfoRead(curl.multi, &count)) {
        const auto finished =
            std::ranges::find(transfers, message->easy_handle, [](const auto& transfer) { return transfer->easy; });
        // The response must be taken before the erase, which destroys the handle that it and the
        // message depend on. The task shares ownership of the operation, so it needs nothing from
        // the Transfer.
        Tasks::Post([operation = (*finished)->operation, response = (*finished)->TakeResponse(message->data.result)] {
            operation->Finish(response);
        });
        transfers.erase(finished);
    }
}
