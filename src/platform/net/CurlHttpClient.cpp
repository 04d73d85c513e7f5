#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/async/Tasks.h"

namespace {

constexpr long kMostRedirects = 10;
constexpr long kFirstErrorStatus = 400;

size_t AppendBody(char* data, size_t, size_t size, void* text) {
    static_cast<std::string*>(text)->append(data, size);
    return size;
}

}  // namespace

struct CurlHttpClient::Library {
    Library() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
    ~Library() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* const multi;
};

/// One request, from joining libcurl's set of transfers to leaving it.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : operation(std::make_shared<HttpOperation>(request.url)), multi(multi) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &text);
        // A redirect would carry the caller's headers, which may hold a key, to whichever host it names.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.headers.empty()));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        if (request.method != HttpMethod::Get) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        started = easy && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    HttpResponse TakeResponse(CURLcode result) {
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.text = std::move(text);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = "HTTP " + std::to_string(status);
        }
        return response;
    }

    CURL* const easy = curl_easy_init();
    const std::shared_ptr<HttpOperation> operation;
    bool started = false;

private:
    CURLM* const multi;
    curl_slist* headers = nullptr;
    std::string text;
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<HttpOperation> CurlHttpClient::Send(const HttpRequest& request) {
    if (!library) library = std::make_unique<Library>();
    auto transfer = std::make_unique<Transfer>(library->multi, request);
    if (!transfer->started) return nullptr;
    return transfers.emplace_back(std::move(transfer))->operation;
}

void CurlHttpClient::BeginFrame() {
    std::erase_if(transfers, [](const auto& transfer) { return transfer->operation->IsDone(); });
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_perform(library->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(library->multi, &count)) {
        const auto finished =
            std::ranges::find(transfers, message->easy_handle, [](const auto& transfer) { return transfer->easy; });
        Tasks::Post([operation = (*finished)->operation, response = (*finished)->TakeResponse(message->data.result)] {
            operation->Finish(response);
        });
        transfers.erase(finished);
    }
}
