/*
 * Parses stored text and lends its root to a callback; the JSON tree and its context are locals,
 * so no reader may be kept after the callback returns.
 */
#include "engine/reflect/JsonMapper.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace {

class StoredText final : public ReadContext {
    std::string Where() const override { return "Unreadable JSON"; }
    bool IgnoresUnknownMembers() const override { return true; }
};

}  // namespace

void JsonMapper::Parse(std::string_view text, FunctionRef<void(const JsonReader&)> read) {
    // Exceptions are off here, so bad text comes back as a discarded value.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw ContentError("The text is not JSON");
    const StoredText context;
    read(JsonReader(json, context));
}
