#include "engine/preferences/Preferences.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/preferences/PreferenceDevice.h"

namespace {

struct Store {
    PreferenceValues values;
    PreferenceChanges pending;
    bool commitAsked = false;
    /// Keys already reported as holding another type, since some are read every frame.
    std::set<std::string, std::less<>> warned;
};

std::optional<Store> loaded;

Store& Current() {
    if (!loaded) {
        loaded.emplace();
        if (auto* device = Devices::Find<PreferenceDevice>()) loaded->values = device->Load();
    }
    return *loaded;
}

template <class T>
const T* Read(std::string_view key, std::string_view typeName) {
    Store& store = Current();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    if (!value && !store.warned.contains(key)) {
        store.warned.emplace(key);
        Log::Warning("The preference \"{}\" does not hold {}; using its default", key, typeName);
    }
    return value;
}

void Write(std::string_view key, PreferenceValue value) {
    Store& store = Current();
    const auto entry = store.values.find(key);
    if (entry != store.values.end() && entry->second == value) return;
    store.pending.values.insert_or_assign(std::string(key), value);
    store.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    const int* value = Read<int>(key, "an integer");
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Read<float>(key, "a real");
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Read<std::string>(key, "a text");
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Current().values.contains(key);
}

void Delete(std::string_view key) {
    Store& store = Current();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return;
    store.pending.values.insert_or_assign(entry->first, std::nullopt);
    store.values.erase(entry);
}

void DeleteAll() {
    Store& store = Current();
    store.values.clear();
    store.pending.values.clear();
    store.pending.deleteAll = true;
}

void Commit() {
    Current().commitAsked = true;
}

void EndFrame() {
    if (loaded && loaded->commitAsked) Flush();
}

void Flush() {
    if (!loaded) return;
    loaded->commitAsked = false;
    PreferenceChanges& pending = loaded->pending;
    if (!pending.deleteAll && pending.values.empty()) return;

    // Changes that could not be stored stay pending, and go with the next commit.
    auto* device = Devices::Find<PreferenceDevice>();
    if (!device || device->Store(pending)) pending = {};
}

void Reset() {
    loaded.reset();
}

}  // namespace Preferences
