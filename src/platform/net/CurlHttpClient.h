#pragma once

#include <memory>
#include <vector>

#include "engine/net/Http.h"

class CurlLibrary;

/// HTTP through libcurl, advanced a little at the start of each frame. The library starts with the first request.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    std::shared_ptr<HttpOperation> Send(const HttpRequest& request) override;
    void BeginFrame() override;

private:
    class Transfer;

    std::unique_ptr<CurlLibrary> library;
    std::vector<std::unique_ptr<Transfer>> transfers;
};
