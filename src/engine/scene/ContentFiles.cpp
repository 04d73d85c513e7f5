/*
 * Serves content files as text or as parsed JSON. Text set by `Override` wins over the file on
 * disk, and `FindJson` reads through `ReadText`, so it sees that text too. Parsed files are kept
 * and handed out by pointer, and both `Override` and `ForgetParsed` end the life of those
 * pointers.
 */
#include "engine/scene/ContentFiles.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"

namespace ContentFiles {
namespace {

StringMap<std::string> overrides;
StringMap<Json> parsed;

}  // namespace

std::optional<std::string> ReadText(std::string_view file) {
    if (const auto found = overrides.find(file); found != overrides.end()) return found->second;

    const std::string path = fmt::format("{}/{}", Application::Settings().contentFolder, file);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!stream) return std::nullopt;
    std::string text;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, stream.get())) text.append(block, size);
    // `fread` returns 0 at the end and on an error alike; without this a half-read file would pass
    // as whole.
    if (std::ferror(stream.get())) return std::nullopt;
    return text;
}

const Json* FindJson(std::string_view path) {
    if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;

    const std::optional<std::string> text = ReadText(fmt::format("{}.json", path));
    // A missing file is not remembered, so the next call looks again.
    if (!text) return nullptr;
    try {
        // The last argument lets the files contain comments; the one before it makes bad JSON
        // throw.
        return &parsed.emplace(path, Json::parse(*text, nullptr, true, true)).first->second;
    } catch (const Json::exception& error) {
        throw ContentError("{}.json: {}", path, error.what());
    }
}

void Override(std::string_view file, std::string text) {
    overrides[std::string(file)] = std::move(text);
    ForgetParsed();
}

void ForgetParsed() {
    if (!parsed.empty()) parsed.clear();
}

void ForgetOverrides() {
    overrides.clear();
}

}  // namespace ContentFiles
