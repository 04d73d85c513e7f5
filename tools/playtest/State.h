#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"
#include "engine/reflect/JsonReader.h"

/// The answer to the `state` command. It changes nothing.
Json DescribeState();

/// A rectangle of the screen as `[x, y, width, height]` from the top left, as in a screenshot.
Json ScreenshotRect(Rect fromBottomLeft);
