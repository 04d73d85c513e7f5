#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Asset.h"
#include "state/savedata/IKeyedData.h"

namespace Quenvale::SaveData {

/// One player's keyed data, as it is kept in a file. A subclass may describe fields of its own, which travel in the
/// same file; it has to be in the list of types. A null key raises an `ArgumentError`.
class DataProfile : public Asset, public Data::IKeyedData {
public:
    enum class KeyedDataType { Int, Float, String, Bool };

    /// An entry as it is stored.
    struct KeyedData {
        static void Describe(TypeInfo<KeyedData>& type);

        std::optional<std::string> key;
        KeyedDataType type = KeyedDataType::Int;
        std::optional<std::string> data;
    };

    /// An entry in memory. The alternatives are in the order of `KeyedDataType`, so a value cannot belie its type.
    using TypedData = std::variant<int, float, std::string, bool>;

    static void Describe(TypeInfo<DataProfile>& type);

    bool ContainsKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;
    void ClearKeys() override;
    int ReadKeyedInt(std::string_view key, int fallback = 0) override;
    float ReadKeyedFloat(std::string_view key, float fallback = 0) override;
    std::string ReadKeyedString(std::string_view key, std::string_view fallback = {}) override;
    bool ReadKeyedBool(std::string_view key, bool fallback = false) override;
    using IKeyedData::WriteKey;
    bool WriteKey(std::string_view key, int value) override;
    bool WriteKey(std::string_view key, float value) override;
    bool WriteKey(std::string_view key, std::string_view value) override;
    bool WriteKey(std::string_view key, bool value) override;

    /// Before a save: the entries become the stored list.
    virtual void ProcessPreSerialisation() { SerialiseKeyedData(); }
    /// After a load: the stored list becomes the entries. One that cannot be read is logged and left out.
    virtual void ProcessPostDeserialisation() { RegenerateKeyedDataLookup(); }

    /// Asks whoever holds the profile to save it. True when one of them did.
    bool SaveProfile();
    /// A listener that saves the profile sets the flag.
    Event<DataProfile&, bool&> OnSaveProfile;

    /// A manager holds the profile.
    bool IsManaged() const { return managed; }
    void SetManaged(bool value) { managed = value; }

    /// Its file's name, once a manager has held it.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string ToString() const override { return name.empty() ? Asset::ToString() : name; }

private:
    using Lookup = std::map<std::string, TypedData, std::less<>>;

    /// The entries, built from the stored list if that has not happened yet.
    Lookup& Entries();
    Lookup& EntriesFor(std::string_view key);
    template <class T>
    T Read(std::string_view key, T fallback);
    bool Write(std::string_view key, TypedData value);

    void SerialiseKeyedData();
    void RegenerateKeyedDataLookup();
    std::optional<TypedData> ParseEntry(const KeyedData& entry) const;

    /// The entries as of the last save or load.
    std::vector<KeyedData> keyedData;
    std::optional<Lookup> keyedDataLookup;
    std::string name;
    bool managed = false;
};

}  // namespace Quenvale::SaveData
