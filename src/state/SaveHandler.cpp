/*
 * Puts three in-memory caches, one for each value type, in front of the preference store. Setters
 * touch only a cache, getters look there before the store, and `Flush` copies everything down,
 * empties the caches and commits. Each change to a cache is first registered with the undo system,
 * so a step that fails gets its earlier contents back.
 */
#include "state/SaveHandler.h"

#include <optional>

#include "engine/base/Strings.h"
#include "engine/base/UndoKeep.h"
#include "engine/preferences/Preferences.h"

namespace SaveHandler {
namespace {

StringMap<int> intDict;
StringMap<float> floatDict;
StringMap<std::string> stringDict;

// The caches hold what the tutorial has not stored yet, so a step that raises must find them as it left them.
void KeepCaches() {
    Undo::Keep(intDict);
    Undo::Keep(floatDict);
    Undo::Keep(stringDict);
}

// Notes the key's cached value, or that it had none, so that a step which raises puts just that back.
template <class T>
void KeepEntry(StringMap<T>& cache, std::string_view key) {
    if (!Undo::IsRecording()) return;
    const auto cached = cache.find(key);
    std::optional<T> old;
    if (cached != cache.end()) old = cached->second;
    // The key is copied into a string, because the viewed characters may be gone by the time of a
    // rollback.
    Undo::OnRollBack([&cache, name = std::string(key), old = std::move(old)]() mutable {
        if (old) {
            cache.insert_or_assign(std::move(name), std::move(*old));
        } else {
            cache.erase(name);
        }
    });
}

void ClearCaches() {
    KeepCaches();
    intDict.clear();
    floatDict.clear();
    stringDict.clear();
}

}  // namespace

void SetInt(std::string_view key, int value) {
    // Must come before the write, or the new value would be noted as the old one.
    KeepEntry(intDict, key);
    intDict[std::string(key)] = value;
}

void SetFloat(std::string_view key, float value) {
    KeepEntry(floatDict, key);
    floatDict[std::string(key)] = value;
}

void SetString(std::string_view key, std::string_view value) {
    KeepEntry(stringDict, key);
    stringDict[std::string(key)] = value;
}

int GetInt(std::string_view key, int fallback) {
    // Only the cache of this type is searched. After `SetFloat` on a key, `GetInt` for it still
    // asks the store, although `HasKey` already answers true.
    const auto cached = intDict.find(key);
    return cached != intDict.end() ? cached->second : Preferences::GetInt(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    const auto cached = floatDict.find(key);
    return cached != floatDict.end() ? cached->second : Preferences::GetFloat(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto cached = stringDict.find(key);
    return cached != stringDict.end() ? cached->second : Preferences::GetString(key, fallback);
}

bool HasKey(std::string_view key) {
    return intDict.contains(key) || floatDict.contains(key) || stringDict.contains(key) || Preferences::HasKey(key);
}

void DeleteKey(std::string_view key) {
    const std::string name(key);
    KeepCaches();
    // The same key can be held under several types, and one left behind would return to the store
    // at the next `Flush`.
    intDict.erase(name);
    floatDict.erase(name);
    stringDict.erase(name);
    if (Preferences::HasKey(key)) Preferences::Delete(key);
}

void DeleteAll() {
    // The caches go too, or the next `Flush` would bring held values back.
    ClearCaches();
    Preferences::DeleteAll();
}

void ResetStaticFields() {
    ClearCaches();
}

void Flush(bool /*force*/) {
    for (const auto& [key, value] : intDict) Preferences::SetInt(key, value);
    for (const auto& [key, value] : floatDict) Preferences::SetFloat(key, value);
    for (const auto& [key, value] : stringDict) Preferences::SetString(key, value);
    // Emptied only after the copying, so from here on reads find the same values in the store.
    ClearCaches();
    Preferences::Commit();
}

}  // namespace SaveHandler
