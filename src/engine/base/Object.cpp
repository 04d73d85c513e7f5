/*
 * Hands out and takes back the slots behind handles. Freed slots form a list through `nextFree`,
 * with index 0 as its end, and are reused before the table grows.
 */
#include "engine/base/Object.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace {

std::uint32_t slotCount = 1;
std::uint32_t slotCapacity = 1;
std::uint32_t firstFree = 0;

}  // namespace

// The table is never freed, because static objects may let go of their slots at any point of the exit.
Handle::Slot Handle::noSlot{};
Handle::Slot* Handle::slots = &noSlot;

Handle Handle::Acquire(Object& object) {
    if (firstFree == 0 && slotCount == slotCapacity) {
        // The first growth takes the capacity from 1 to 16384; later ones double it.
        slotCapacity = std::max(slotCapacity * 2, 16384u);
        Slot* grown = new Slot[slotCapacity]{};
        std::copy_n(slots, slotCount, grown);
        if (slots != &noSlot) delete[] slots;
        slots = grown;
    }
    Handle handle;
    handle.index = firstFree != 0 ? firstFree : slotCount++;
    Slot& slot = slots[handle.index];
    // A fresh slot is zeroed, so this leaves the free list empty.
    firstFree = slot.nextFree;
    slot.object = &object;
    handle.generation = slot.generation;
    return handle;
}

void Handle::Release() const {
    // The raised generation makes every handle to the old object test false, even once the slot is
    // reused.
    slots[index] = {nullptr, generation + 1, firstFree};
    firstFree = index;
}

void Handle::RaiseDangling() const {
    throw Error(WasSet() ? "A link was used after its target was destroyed" : "A link was used that was never set");
}
