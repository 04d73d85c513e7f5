#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [headerName, value] : headers) {
        if (std::ranges::equal(headerName, name, sameLetter)) return value;
    }
    return std::nullopt;
}

void HttpOperation::Abort() {
    HttpResponse aborted;
    aborted.error = "Request aborted";
    Finish(std::move(aborted));
}

void HttpOperation::Finish(HttpResponse outcome) {
    if (done) return;
    response = std::move(outcome);
    done = true;
    // The listeners go once they have run, so one that holds this operation does not keep it alive.
    std::exchange(completed, {}).Raise();
}
