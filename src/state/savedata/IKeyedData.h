#pragma once

#include <string>
#include <string_view>

namespace Quenvale::Data {

/// Typed values under text keys. A read gives its fallback when the key is absent or holds another type; a write
/// replaces whatever the key held and answers whether it was stored.
class IKeyedData {
public:
    virtual ~IKeyedData() = default;

    virtual bool ContainsKey(std::string_view key) = 0;
    /// Whether there was an entry.
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual void ClearKeys() = 0;

    virtual int ReadKeyedInt(std::string_view key, int fallback = 0) = 0;
    virtual float ReadKeyedFloat(std::string_view key, float fallback = 0) = 0;
    virtual std::string ReadKeyedString(std::string_view key, std::string_view fallback = {}) = 0;
    virtual bool ReadKeyedBool(std::string_view key, bool fallback = false) = 0;

    virtual bool WriteKey(std::string_view key, int value) = 0;
    virtual bool WriteKey(std::string_view key, float value) = 0;
    virtual bool WriteKey(std::string_view key, std::string_view value) = 0;
    virtual bool WriteKey(std::string_view key, bool value) = 0;

    /// Without this a string literal would be written as a boolean.
    bool WriteKey(std::string_view key, const char* value) { return WriteKey(key, std::string_view(value)); }
};

}  // namespace Quenvale::Data
