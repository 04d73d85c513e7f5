#pragma once

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "core/Quenvale/Objects/GenericMapping.h"
#include "core/Quenvale/Objects/ToggleTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Quenvale::Objects {

/// A key and the things that are switched on for it.
template <class TKey>
using ToggleMapping = GenericMapping<TKey, std::vector<Ref<SceneObject>>>;
template <class TKey>
using ComplexToggleMapping = GenericMapping<TKey, std::vector<ToggleTarget>>;
using BoolStateToggleMapping = ToggleMapping<bool>;

/// Reads lists of mappings.
namespace GenericMappingUtility {

/// The value of the first mapping that passes the test.
template <class Mapping, std::predicate<const Mapping&> Predicate>
typename Mapping::Value Get(const std::vector<Mapping>& mappings, Predicate predicate,
                            typename Mapping::Value fallback = {}) {
    const auto found = std::ranges::find_if(mappings, predicate);
    return found == mappings.end() ? fallback : found->value;
}

/// The value of the first mapping with that key.
template <class Mapping>
typename Mapping::Value Get(const std::vector<Mapping>& mappings, const typename Mapping::Key& key,
                            typename Mapping::Value fallback = {}) {
    const auto hasKey = [&](const Mapping& mapping) { return mapping.key == key; };
    return Get(mappings, hasKey, std::move(fallback));
}

/// Hands the first value of that key to `callback`, which may be empty. False when there is none, or when it is absent
/// and `nullCheck` is set.
template <class Mapping>
bool ForValue(const std::vector<Mapping>& mappings, const typename Mapping::Key& key,
              const std::function<void(const typename Mapping::Value&)>& callback, bool nullCheck = true) {
    const auto found = std::ranges::find(mappings, key, &Mapping::key);
    if (found == mappings.end() || (nullCheck && Utility::IsAbsent(found->value))) return false;
    if (callback) callback(found->value);
    return true;
}

/// A later mapping replaces an earlier one with the same key. One without a key is left out with a warning.
template <std::ranges::input_range Mappings, class Mapping = std::ranges::range_value_t<Mappings>>
std::unordered_map<typename Mapping::Key, typename Mapping::Value> ToDictionary(Mappings&& mappings) {
    std::unordered_map<typename Mapping::Key, typename Mapping::Value> dictionary;
    int index = 0;
    for (const Mapping& mapping : mappings) {
        if (!Utility::IsAbsent(mapping.key)) {
            dictionary.insert_or_assign(mapping.key, mapping.value);
        } else if (std::ranges::random_access_range<Mappings>) {
            Log::Warning("Invalid key value at index {0} in generic mapping. Can't have null key value in dictionary",
                         index);
        } else {
            Log::Warning("Invalid key value in generic mapping. Can't have null key value in dictionary");
        }
        ++index;
    }
    return dictionary;
}

/// Switches off the things of every other key, then switches on those of `toActivate`; false when no mapping has it.
///
/// With `persistStates` the first mapping of that key is the chosen one, and what it shares with others is not switched
/// off on the way. Without, the last is chosen and earlier ones of the same key are left alone.
template <class TKey, class Thing>
bool SetActiveToggle(const std::vector<GenericMapping<TKey, std::vector<Thing>>>& mappings,
                     const std::type_identity_t<TKey>& toActivate, bool persistStates = false) {
    const auto switchOf = [](const Thing& thing) {
        if constexpr (std::is_same_v<Thing, ToggleTarget>) {
            return thing;
        } else {
            return ToggleTarget(thing.Get());
        }
    };

    const std::vector<Thing>* chosen = nullptr;
    for (const auto& mapping : mappings) {
        if (mapping.key == toActivate && !(persistStates && chosen)) chosen = &mapping.value;
    }
    const auto isKept = [&](const Thing& thing) {
        const auto isSame = [&](const Thing& kept) { return switchOf(kept).Target() == switchOf(thing).Target(); };
        return persistStates && chosen && std::ranges::any_of(*chosen, isSame);
    };

    for (const auto& mapping : mappings) {
        if (!persistStates && mapping.key == toActivate) continue;
        for (const Thing& thing : mapping.value) {
            if (!isKept(thing)) switchOf(thing).SetEnabled(false);
        }
    }
    if (!chosen) return false;
    for (const Thing& thing : *chosen) switchOf(thing).SetEnabled(true);
    return true;
}

}  // namespace GenericMappingUtility
}  // namespace Quenvale::Objects
