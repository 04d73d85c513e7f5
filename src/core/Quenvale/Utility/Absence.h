#pragma once

#include <type_traits>

namespace Quenvale::Utility {

/// Whether a value stands for nothing: a null pointer, an empty optional, or a link whose target is gone. Numbers,
/// texts and records are never absent.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (requires { *value; } && std::is_constructible_v<bool, const T&>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Quenvale::Utility
