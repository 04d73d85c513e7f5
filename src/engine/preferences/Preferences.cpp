/*
 * Holds the whole preference store in memory, loaded at first use, next to the changes that the
 * device has not stored yet. Reads look at the values alone; writes and deletes alter both, after
 * a journal has noted the old state so that a failed step can be rolled back. `Commit` only raises
 * a flag, which `EndFrame` turns into a `Flush`. The flush hands all pending changes to the device
 * in one call and drops them once they are stored.
 */
#include "engine/preferences/Preferences.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Undo.h"
#include "engine/preferences/PreferenceDevice.h"

namespace {

// `values` already includes everything in `pending`, so reads need not look at both.
struct Store {
    PreferenceValues values;
    PreferenceChanges pending;
    bool commitAsked = false;
    /// Keys already reported as holding another type, since some are read every frame.
    std::set<std::string, std::less<>> warned;
};

// Empty until something is read or written, which lets `EndFrame` and `Flush` do nothing without
// loading.
std::optional<Store> loaded;

/// What the running steps of the frame loop wrote, so that one that raises can be taken back.
class Journal final : public Undo::Store {
public:
    Journal() { Undo::Join(*this); }

    /// Notes the key's value and pending change as they are before a write.
    void Note(const ::Store& store, std::string_view key) {
        // Outside a recorded step nothing is noted, so such a write cannot be rolled back.
        if (!Undo::IsRecording()) return;
        Entry& entry = Next();
        entry.key = key;
        const auto value = store.values.find(key);
        entry.value = value == store.values.end() ? std::nullopt : std::optional(value->second);
        const auto pending = store.pending.values.find(key);
        // A key with no pending change and a key with a pending delete both leave `pending` null;
        // this flag tells them apart.
        entry.wasPending = pending != store.pending.values.end();
        entry.pending = entry.wasPending ? pending->second : std::nullopt;
    }

    /// Notes everything, before all is deleted.
    void NoteAll(const ::Store& store) {
        if (!Undo::IsRecording()) return;
        Next().everything = std::make_unique<::Store>(store);
    }

    void NoteCommitAsked() {
        if (Undo::IsRecording()) Next().commitAsked = true;
    }

    // Goes from the newest entry back, so that the oldest note wins. If a key went from 1 to 2 to
    // 3 after the mark, undoing restores 2 and then 1.
    void RollBack(std::uint64_t mark) override {
        for (; used > 0 && entries[used - 1].mark > mark; --used) {
            Entry& entry = entries[used - 1];
            if (loaded) PutBack(entry, *loaded);
            // Frees the copy of the store, and also keeps a reused entry from passing for a
            // `NoteAll`, since `Next` does not clear this field.
            entry.everything.reset();
        }
    }

    void Forget() override {
        for (std::size_t i = 0; i < used; ++i) entries[i].everything.reset();
        used = 0;
    }

private:
    struct Entry {
        std::uint64_t mark = 0;
        bool commitAsked = false;
        std::unique_ptr<::Store> everything;
        std::string key;
        std::optional<PreferenceValue> value;
        bool wasPending = false;
        std::optional<PreferenceValue> pending;
    };

    // Entries are used again, so that their keys keep their room.
    Entry& Next() {
        // Growing the vector moves the entries, so a reference from `Next` holds only until the
        // following call.
        if (used == entries.size()) entries.emplace_back();
        Entry& entry = entries[used++];
        entry.mark = Undo::NextMark();
        entry.commitAsked = false;
        return entry;
    }

    static void PutBack(Entry& entry, ::Store& store) {
        if (entry.commitAsked) {
            // False is always the old state, because `Commit` makes a note only when it raises the
            // flag.
            store.commitAsked = false;
        } else if (entry.everything) {
            store.values = std::move(entry.everything->values);
            store.pending = std::move(entry.everything->pending);
        } else {
            if (entry.value) {
                store.values.insert_or_assign(entry.key, *entry.value);
            } else if (const auto value = store.values.find(entry.key); value != store.values.end()) {
                store.values.erase(value);
            }
            if (entry.wasPending) {
                store.pending.values.insert_or_assign(entry.key, entry.pending);
            } else if (const auto pending = store.pending.values.find(entry.key);
                       pending != store.pending.values.end()) {
                store.pending.values.erase(pending);
            }
        }
    }

    std::vector<Entry> entries;
    std::size_t used = 0;
};

Journal journal;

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
    // The variants compare type as well as value, so the integer 1 written over the real 1 still
    // counts as a change.
    if (entry != store.values.end() && entry->second == value) return;
    // Has to run before the maps change, as it copies the old state from them.
    journal.Note(store, key);
    // Copies the value here, so that the next line can move it.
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
    journal.Note(store, key);
    // The null marks the key for deletion in the device. It must be recorded before the erase,
    // which destroys `entry->first`.
    store.pending.values.insert_or_assign(entry->first, std::nullopt);
    store.values.erase(entry);
}

void DeleteAll() {
    Store& store = Current();
    journal.NoteAll(store);
    store.values.clear();
    // Earlier pending writes are pointless once all goes, while later ones are added after it: set
    // a, delete all, set b leaves `deleteAll` and b.
    store.pending.values.clear();
    store.pending.deleteAll = true;
}

void Commit() {
    Store& store = Current();
    if (!store.commitAsked) journal.NoteCommitAsked();
    store.commitAsked = true;
}

void EndFrame() {
    if (loaded && loaded->commitAsked) Flush();
}

void Flush() {
    if (!loaded) return;
    // Lowered before the store is tried, so a failure waits for another commit or flush and is not
    // repeated in every frame.
    loaded->commitAsked = false;
    PreferenceChanges& pending = loaded->pending;
    if (!pending.deleteAll && pending.values.empty()) return;

    // Changes that could not be stored stay pending, and go with the next commit.
    auto* device = Devices::Find<PreferenceDevice>();
    // With no device the changes have nowhere to go and are dropped; the values stay readable in
    // memory.
    if (!device || device->Store(pending)) pending = {};
}

void Reset() {
    // The notes belong to the store being dropped; a later rollback would put its old values into
    // the next one.
    journal.Forget();
    loaded.reset();
}

}  // namespace Preferences
