#pragma once

#include <vector>

#include "engine/math/Color.h"

/// Colours along a line, usually from 0 to 1. With no keys it is white everywhere.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;

    /// The keys must be in order of time.
    explicit Gradient(std::vector<Key> keys) : keys(std::move(keys)) {}

    Color operator()(float time) const;

private:
    std::vector<Key> keys;
};
