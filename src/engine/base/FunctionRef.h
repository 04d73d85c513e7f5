#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// A borrowed callable for parameters that are called before the function returns. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // The constraint keeps copies out of this overload, which the checker does not see.
    template <class Callable>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>) FunctionRef(Callable&& callable)
        : target(const_cast<void*>(static_cast<const void*>(&callable))), call([](void* self, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(self))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    void* target;
    Result (*call)(void*, Args...);
};
