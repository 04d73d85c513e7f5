#pragma once

#include <array>
#include <cstring>

/// A pointer to a function or to a method, held as bytes, so that pointers of different types share one field and
/// two made from the same pointer compare equal.
class PointerBits {
public:
    PointerBits() = default;

    template <class Pointer>
    explicit PointerBits(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    /// The pointer it was made from; `Pointer` must be that pointer's type.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const PointerBits&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
};
