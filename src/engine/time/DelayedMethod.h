#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

class Component;

/// A method that a component asks to be called later: one of its own taking nothing, or a function of its class. The
/// compiler checks the name where the call is asked for, and asking again with the same method finds it.
class DelayedMethod {
public:
    template <class C>
    // NOLINTNEXTLINE(google-explicit-constructor): written as `&Type::Method`.
    DelayedMethod(void (C::*method)()) : type(&typeid(C)), invoke(&InvokeMember<C>), fits(&IsA<C>) {
        static_assert(sizeof(method) <= sizeof(Bits));
        std::memcpy(bits.data(), &method, sizeof(method));
    }

    // NOLINTNEXTLINE(google-explicit-constructor): written as `&Type::Function`.
    DelayedMethod(void (*function)()) : type(&typeid(void)), invoke(&InvokeFunction) {
        std::memcpy(bits.data(), &function, sizeof(function));
    }

    void Call(Component& owner) const { invoke(owner, *this); }

    /// Whether it is a method of the component's type; a function of a class suits any component.
    bool Fits(const Component& owner) const { return !fits || fits(owner); }

    bool operator==(const DelayedMethod& other) const { return *type == *other.type && bits == other.bits; }

private:
    using Bits = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class C>
    static void InvokeMember(Component& owner, const DelayedMethod& self) {
        void (C::*method)() = nullptr;
        std::memcpy(&method, self.bits.data(), sizeof(method));
        (static_cast<C&>(owner).*method)();
    }

    static void InvokeFunction(Component& /*owner*/, const DelayedMethod& self) {
        void (*function)() = nullptr;
        std::memcpy(&function, self.bits.data(), sizeof(function));
        function();
    }

    template <class C>
    static bool IsA(const Component& owner) {
        return dynamic_cast<const C*>(&owner) != nullptr;
    }

    const std::type_info* type;
    void (*invoke)(Component&, const DelayedMethod&);
    bool (*fits)(const Component&) = nullptr;
    Bits bits{};
};
