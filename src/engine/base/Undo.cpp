/*
 * Passes roll-backs and forgetting on to each joined store, in the order they joined.
 */
#include "engine/base/Undo.h"

#include <vector>

namespace {

// Built on first use, so static objects can join during start-up in any order.
std::vector<Undo::Store*>& Stores() {
    static std::vector<Undo::Store*> stores;
    return stores;
}

}  // namespace

void Undo::Join(Store& store) {
    Stores().push_back(&store);
}

void Undo::Detail::RollBackAll(std::uint64_t mark) {
    for (Store* store : Stores()) store->RollBack(mark);
}

void Undo::Detail::ForgetAll() {
    forgottenMark = lastMark;
    for (Store* store : Stores()) store->Forget();
}
