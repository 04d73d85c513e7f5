#pragma once

#include <functional>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Undo.h"

/// Lets what a step changes in memory be taken back with the stores, for state that a later save would store or a
/// later deal would read: a level, a list of eggs, a fish's food. Nearly every call comes inside a step, and there each
/// copies the kept value whole and notes an action in the step's journal: a field of a small plain type allocates
/// nothing once the journal has grown to its size, while a list or a map is copied entry by entry each time.
namespace Undo {

namespace Detail {

/// Notes an action that puts something back. With an owner, it runs only while the owner lives.
void Record(const Object* owner, std::function<void()> undo);

}  // namespace Detail

/// Runs `undo` if the running step is taken back, while `owner` still lives; the latest first, along with the stores.
/// For what a value cannot put back, such as an object made during the step.
template <class Action>
void OnRollBack(const Object& owner, Action&& undo) {
    if (IsRecording()) Detail::Record(&owner, std::forward<Action>(undo));
}

/// The same for what lasts as long as the process.
template <class Action>
void OnRollBack(Action&& undo) {
    if (IsRecording()) Detail::Record(nullptr, std::forward<Action>(undo));
}

/// Notes the field's value now, so that a step which raises puts it back. The field must belong to `owner`: once the
/// owner is destroyed the field is left alone.
template <class T>
void Keep(const Object& owner, T& field) {
    if (IsRecording()) Detail::Record(&owner, [&field, old = field]() mutable { field = std::move(old); });
}

/// The same for a field that lasts as long as the process.
template <class T>
void Keep(T& field) {
    if (IsRecording()) Detail::Record(nullptr, [&field, old = field]() mutable { field = std::move(old); });
}

}  // namespace Undo
