/*
 * Keeps the entries in two forms: a sorted lookup that reads and writes use, and a flat list of
 * key, type and text that is described for storage. RegenerateKeyedDataLookup builds the lookup
 * from the list after a load or on first access, and SerialiseKeyedData rebuilds the list before a
 * save. Between those points a change exists only in the lookup.
 */
#include "state/savedata/DataProfile.h"

#include <fmt/format.h>

#include "core/Quenvale/Utility/InvariantText.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace Quenvale::SaveData {
namespace {

std::string TextOf(const DataProfile::TypedData& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return Utility::BoolText(*flag);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace

void DataProfile::Describe(TypeInfo<DataProfile>& type) {
    type.Field("keyedData", &DataProfile::keyedData);
}

void DataProfile::KeyedData::Describe(TypeInfo<KeyedData>& type) {
    type.Field("key", &KeyedData::key);
    type.Field("type", &KeyedData::type);
    type.Field("data", &KeyedData::data);
}

DataProfile::Lookup& DataProfile::Entries() {
    // An empty optional means "not built yet", which differs from a lookup that was built and
    // holds nothing.
    if (!keyedDataLookup) RegenerateKeyedDataLookup();
    return *keyedDataLookup;
}

DataProfile::Lookup& DataProfile::EntriesFor(std::string_view key) {
    // Only a view without a pointer counts as null. The empty string "" has one and is a valid
    // key.
    if (!key.data()) throw ArgumentError("_key must not be null");
    return Entries();
}

template <class T>
T DataProfile::Read(std::string_view key, T fallback) {
    const Lookup& entries = EntriesFor(key);
    const auto found = entries.find(key);
    // Nothing is converted between types: an int 5 read as a float with the fallback 1.5 gives
    // 1.5.
    return found != entries.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

bool DataProfile::Write(std::string_view key, TypedData value) {
    EntriesFor(key).insert_or_assign(std::string(key), std::move(value));
    return true;
}

bool DataProfile::ContainsKey(std::string_view key) {
    return EntriesFor(key).contains(key);
}

bool DataProfile::DeleteKey(std::string_view key) {
    return EntriesFor(key).erase(std::string(key)) > 0;
}

void DataProfile::ClearKeys() {
    // Clears the built lookup instead of resetting the optional; a reset would make the next
    // access bring the old entries back from the list.
    Entries().clear();
}

int DataProfile::ReadKeyedInt(std::string_view key, int fallback) {
    return Read(key, fallback);
}

float DataProfile::ReadKeyedFloat(std::string_view key, float fallback) {
    return Read(key, fallback);
}

std::string DataProfile::ReadKeyedString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string so that T is one of the variant's alternatives, which a
    // string_view is not.
    return Read(key, std::string(fallback));
}

bool DataProfile::ReadKeyedBool(std::string_view key, bool fallback) {
    return Read(key, fallback);
}

bool DataProfile::WriteKey(std::string_view key, int value) {
    return Write(key, value);
}

bool DataProfile::WriteKey(std::string_view key, float value) {
    return Write(key, value);
}

bool DataProfile::WriteKey(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool DataProfile::WriteKey(std::string_view key, bool value) {
    return Write(key, value);
}

bool DataProfile::SaveProfile() {
    bool saved = false;
    // With no listener the flag stays false, so the caller learns that nothing was saved.
    OnSaveProfile.Raise(*this, saved);
    return saved;
}

void DataProfile::SerialiseKeyedData() {
    // Asked for first: a profile that was never used still has its entries only in the list.
    const Lookup& entries = Entries();
    keyedData.clear();
    for (const auto& [key, value] : entries) {
        // The variant's index doubles as the stored type, so both orders must change together. A
        // float 0.5 has index 1 and is stored as Float with the text "0.5".
        keyedData.push_back({key, static_cast<KeyedDataType>(value.index()), TextOf(value)});
    }
}

void DataProfile::RegenerateKeyedDataLookup() {
    // Replaces the whole lookup, so entries that were not serialised before this are gone.
    Lookup& entries = keyedDataLookup.emplace();
    // The first readable entry for a key wins: of "hp" 1 and then "hp" 2, the 1 stays. An entry
    // that failed to parse never enters the lookup, so a later one may still take its key.
    for (const KeyedData& entry : keyedData) {
        if (!entry.key) {
            Log::Error(*this, "{0} contains keyed data with a null key value. Skipping", ToString());
        } else if (entries.contains(*entry.key)) {
            Log::Error(*this,
                       "{0} contains a duplicate key value '{1}'. The following value '{2}' will be dropped in favour "
                       "of {3}",
                       ToString(), *entry.key, entry.data.value_or(""), TextOf(entries.at(*entry.key)));
        } else if (std::optional<TypedData> value = ParseEntry(entry)) {
            entries.emplace(*entry.key, std::move(*value));
        }
    }
}

// The key must be set, as the error lines dereference it; the caller has skipped null keys by
// then. Missing data counts as empty text, which is a valid String value.
std::optional<DataProfile::TypedData> DataProfile::ParseEntry(const KeyedData& entry) const {
    const std::string text = entry.data.value_or("");
    const auto orComplain = [&](const auto& parsed, const char* typeName) -> std::optional<TypedData> {
        if (parsed) return *parsed;
        Log::Error(*this, "{0} failed to parse the data '{1}' stored under the key '{2}' to {3}. Skipping", ToString(),
                   text, *entry.key, typeName);
        return std::nullopt;
    };

    switch (entry.type) {
        case KeyedDataType::Int: return orComplain(Utility::Parse<int>(text), "an integer");
        case KeyedDataType::Float: return orComplain(Utility::Parse<float>(text), "a float");
        case KeyedDataType::Bool: return orComplain(Utility::Parse<bool>(text), "a bool");
        case KeyedDataType::String: return text;
    }
    // Reached when the stored number matches none of the four enumerators.
    Log::Error(*this, "{0} contains the keyed data '{1}' with an unknown data type {2}. Skipping", ToString(),
               *entry.key, static_cast<int>(entry.type));
    return std::nullopt;
}

}  // namespace Quenvale::SaveData
