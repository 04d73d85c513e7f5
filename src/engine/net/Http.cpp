#include "engine/net/Http.h"

#include "engine/base/Strings.h"

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (Strings::ToLower(headerName) == Strings::ToLower(name)) return value;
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
