#pragma once

#include <string>
#include <vector>

#include "engine/reflect/JsonReader.h"

/// Resolves the "extends" and "with" of one object's JSON, so that it states all of its own members. Its children are
/// merged with the inherited ones but not resolved yet. Each file that is drawn on is added to `files`.
Json ResolveExtends(Json object, std::vector<std::string>& files);
