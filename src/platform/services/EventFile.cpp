/*
 * Appends events as lines of JSON and moves the file aside before a line would take it past the
 * limit. The whole line is built first, so its length is known when the size is checked.
 */
#include "platform/services/EventFile.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/AnalyticsParameters.h"

namespace {

struct JsonText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const {
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // Formatting each number in its own type keeps 0.1f from growing the digits of a double.
    std::string operator()(auto number) const { return std::isfinite(number) ? fmt::to_string(number) : "null"; }
};

std::string Line(std::string_view name, const AnalyticsParameters& parameters) {
    std::string members;
    for (const auto& [key, value] : parameters.Entries()) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", JsonText()(key), std::visit(JsonText(), value));
    }
    return fmt::format("{{\"name\":{},\"params\":{{{}}}}}\n", JsonText()(std::string(name)), members);
}

}  // namespace

bool EventFile::Append(std::string_view name, const AnalyticsParameters& parameters) const {
    const std::string line = Line(name, parameters);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and so skips the rotation. With 999,950 bytes there, a line of
    // 60 would make 1,000,010 and the file moves aside; a line of 50 still fits.
    if (!error && size + line.size() > kMostBytes) std::filesystem::rename(path, rotatedPath, error);

    // The flush brings a failed write into the stream's state before it is tested.
    if (std::ofstream(path, std::ios::app) << line << std::flush) return true;
    Log::Warning("The event '{}' could not be written to {}", name, path);
    return false;
}
