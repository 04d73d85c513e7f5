#pragma once

#include <span>
#include <vector>

#include "engine/math/Ease.h"

/// A function through keys, evaluated at a time or a level. With no keys it is 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  ///< How the curve arrives at this key.
    };

    /// What happens before the first key and after the last.
    enum class Wrap { Clamp, Repeat, PingPong };

    Curve() = default;

    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp) : keys(std::move(keys)), wrap(wrap) {}

    float operator()(float time) const;

    std::span<const Key> Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;
};
