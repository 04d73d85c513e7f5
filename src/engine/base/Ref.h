#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/base/Object.h"

/// A link that cannot dangle: it tests false once its target is destroyed, and raises an `Error` if used then.
/// Keep these in fields; pass plain references and pointers, which are good until the end of the frame.
/// `T` may be incomplete wherever the link is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle(target.OwnHandle()) {}
    Ref(T* target) : handle(target ? target->OwnHandle() : Handle()) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : handle(other.OwnHandle()) {}

    explicit operator bool() const { return handle.Target() != nullptr; }

    /// The target, or null when there is none.
    T* Get() const { return static_cast<T*>(handle.Target()); }

    T& operator*() const {
        T* target = Get();
        if (!target) handle.RaiseDangling();
        return *target;
    }
    T* operator->() const { return &**this; }

    Handle OwnHandle() const { return handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }

private:
    Handle handle;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.OwnHandle().Bits(); }
};
