#pragma once

#include "state/savedata/IKeyedData.h"

namespace Quenvale::Data {

/// The whole preference store as keyed data, so `ClearKeys` empties all of it. A boolean is stored as 1 or 0. Nothing
/// here commits.
class KeyedPreferences final : public IKeyedData {
public:
    static KeyedPreferences& Instance();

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
};

}  // namespace Quenvale::Data
