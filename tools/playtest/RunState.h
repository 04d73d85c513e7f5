#pragma once

#include "playtest/State.h"

/// Adds `gameState`, `currencies`, `player` and `things`, unless the scene has no run.
void DescribeRun(Json& state);
