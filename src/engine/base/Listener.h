#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/base/PointerBits.h"

/// A function and its target. Two listeners are equal when both are the same, so one made again from the same pair
/// finds the first. A listener on an `Object` tests false once that is destroyed. A lambda equals only its copies.
template <class... Args>
class Listener {
public:
    Listener() = default;

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(Target* object, Method method)
        : target(const_cast<std::remove_const_t<Target>*>(object)),
          call([](const Listener& self, Args... args) {
              (static_cast<Target*>(self.target)->*self.function.template As<Method>())(args...);
          }),
          function(method) {
        if constexpr (std::is_base_of_v<Object, Target>) owner = object->OwnHandle();
    }

    template <class Callable>
    requires(!std::is_same_v<Callable, Listener> && std::is_invocable_v<Callable&, Args...>)
        Listener(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            if (!callable) return;
            function = PointerBits(callable);
            call = [](const Listener& self, Args... args) { self.function.template As<Callable>()(args...); };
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
    void* target = nullptr;
    void (*call)(const Listener&, Args...) = nullptr;
    PointerBits function;
    Handle owner;
    std::shared_ptr<void> closure;
};
