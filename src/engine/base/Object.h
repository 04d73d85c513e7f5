#pragma once

#include <cstdint>
#include <string>

class Object;
class Type;
template <class T>
class TypeInfo;

/// The untyped part of a `Ref`: a place in the table of live objects, and the tenant it was made for.
class Handle {
public:
    /// The target, or null once it is destroyed.
    Object* Target() const {
        const Slot& slot = slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    /// Whether this was ever pointed at something, alive or not.
    bool WasSet() const { return index != 0; }

    std::uint64_t Bits() const { return std::uint64_t{generation} << 32 | index; }
    bool operator==(const Handle&) const = default;

    [[noreturn]] void RaiseDangling() const;

private:
    friend class Object;

    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static Handle Acquire(Object& object);
    void Release() const;

    // Slot 0 is always empty, so an unset handle needs no test of its own.
    static Slot noSlot;
    static Slot* slots;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Anything a `Ref` can point at: scene objects, components and assets.
class Object {
public:
    Object() : handle(Handle::Acquire(*this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    /// Names the object for a log line: a scene object's path or an asset's.
    virtual std::string ToString() const = 0;

    Handle OwnHandle() const { return handle; }
    bool IsDestroyed() const { return handle.Target() == nullptr; }

protected:
    /// Makes every handle test false ahead of the destructor.
    void Retire() {
        if (!IsDestroyed()) handle.Release();
    }

private:
    Handle handle;
};
