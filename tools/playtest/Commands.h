#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonReader.h"

class Engine;
class OffScreenRenderer;

/// Carries out the command lines of docs/playtest.md on a running game.
class Commands {
public:
    explicit Commands(Engine& engine);

    /// The answer, which tells of an error rather than raising it.
    Json Run(std::string_view line);

private:
    using Words = std::vector<std::string_view>;

    Json Dispatch(const Words& words);
    Json Step(int frames, bool draw);

    Engine& engine;
    OffScreenRenderer& renderer;
};
