#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

/// A function and its target. Two listeners are equal when both are the same, so one made again from the same pair
/// finds the first. A listener on an `Object` tests false once that is destroyed. A lambda equals only its copies.
template <class... Args>
class Listener {
public:
    Listener() = default;

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(Target* object, Method method)
        : target(const_cast<std::remove_const_t<Target>*>(object)), call([](const Listener& self, Args... args) {
              (static_cast<Target*>(self.target)->*self.Unpack<Method>())(args...);
          }) {
        Pack(method);
        if constexpr (std::is_base_of_v<Object, Target>) owner = object->OwnHandle();
    }

    template <class Callable>
    requires(!std::is_same_v<Callable, Listener> && std::is_invocable_v<Callable&, Args...>)
        Listener(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            if (!callable) return;
            Pack(callable);
            call = [](const Listener& self, Args... args) { self.Unpack<Callable>()(args...); };
        } else {
            closure = std::make_shared<Callable>(std::move(callable));
            target = closure.get();
            call = [](const Listener& self, Args... args) { (*static_cast<Callable*>(self.target))(args...); };
        }
    }

    explicit operator bool() const { return call && (!owner.WasSet() || owner.Target()); }
    void operator()(Args... args) const { call(*this, args...); }

    bool operator==(const Listener& other) const {
        return target == other.target && owner == other.owner && function == other.function;
    }

private:
    template <class Pointer>
    void Pack(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof function);
        std::memcpy(function.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Unpack() const {
        Pointer pointer;
        std::memcpy(&pointer, function.data(), sizeof pointer);
        return pointer;
    }

    void* target = nullptr;
    void (*call)(const Listener&, Args...) = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    Handle owner;
    std::shared_ptr<void> closure;
};
