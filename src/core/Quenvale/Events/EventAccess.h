#pragma once

#include <utility>

namespace Quenvale::Events {

/// The add and remove sides of callbacks that `Owner` keeps, so that a caller writes `owner.OnSuccess().Add(callback)`
/// and the owner decides what adding means.
template <class Owner, class Callback>
class EventAccess {
public:
    using AddMethod = void (Owner::*)(Callback);
    using RemoveMethod = void (Owner::*)(const Callback&);

    EventAccess(Owner& owner, AddMethod add, RemoveMethod remove) : owner(owner), add(add), remove(remove) {}

    void Add(Callback callback) const { (owner.*add)(std::move(callback)); }
    void Remove(const Callback& callback) const { (owner.*remove)(callback); }

private:
    Owner& owner;
    AddMethod add;
    RemoveMethod remove;
};

}  // namespace Quenvale::Events
