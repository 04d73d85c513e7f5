#pragma once

#include <typeinfo>

#include "engine/base/PointerBits.h"

class Component;

/// A method that a component asks to be called later: one of its own taking nothing, or a function of its class. The
/// compiler checks the name where the call is asked for, and asking again with the same method finds it.
class DelayedMethod {
public:
    template <class C>
    // NOLINTNEXTLINE(google-explicit-constructor): written as `&Type::Method`.
    DelayedMethod(void (C::*method)()) : type(&typeid(C)), invoke(&InvokeMember<C>), fits(&IsA<C>), bits(method) {}

    // NOLINTNEXTLINE(google-explicit-constructor): written as `&Type::Function`.
    DelayedMethod(void (*function)()) : type(&typeid(void)), invoke(&InvokeFunction), bits(function) {}

    void Call(Component& owner) const { invoke(owner, *this); }

    /// Whether it is a method of the component's type; a function of a class suits any component.
    bool Fits(const Component& owner) const { return !fits || fits(owner); }

    bool operator==(const DelayedMethod& other) const { return *type == *other.type && bits == other.bits; }

private:
    template <class C>
    static void InvokeMember(Component& owner, const DelayedMethod& self) {
        (static_cast<C&>(owner).*self.bits.As<void (C::*)()>())();
    }

    static void InvokeFunction(Component& /*owner*/, const DelayedMethod& self) { self.bits.As<void (*)()>()(); }

    template <class C>
    static bool IsA(const Component& owner) {
        return dynamic_cast<const C*>(&owner) != nullptr;
    }

    const std::type_info* type;
    void (*invoke)(Component&, const DelayedMethod&);
    bool (*fits)(const Component&) = nullptr;
    PointerBits bits;
};
