#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/JsonReader.h"

/// The files of content/, by their path below it.
namespace ContentFiles {

std::optional<std::string> ReadText(std::string_view file);

/// The parsed file `path` + ".json", or null when there is none. It is kept until `ForgetParsed`.
const Json* FindJson(std::string_view path);

void Override(std::string_view file, std::string text);

/// Frees the parsed files; only while nothing is being loaded.
void ForgetParsed();
void ForgetOverrides();

}  // namespace ContentFiles
