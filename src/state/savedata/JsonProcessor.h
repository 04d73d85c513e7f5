#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/JsonMapper.h"

namespace Quenvale::Data {

/// Turns records into JSON text and back. Text that cannot be read raises an error.
class IJSONProcessor {
public:
    virtual ~IJSONProcessor() = default;

    template <class T>
    std::string SerialiseObject(const T& object) {
        return Serialise(&object, OpsOf<T>());
    }

    template <class T>
    T DeserialiseObject(std::string_view text) {
        T object{};
        PopulateObject(object, text);
        return object;
    }

    /// Overwrites the fields that the text names.
    template <class T>
    void PopulateObject(T& object, std::string_view text) {
        Populate(&object, OpsOf<T>(), text);
    }

private:
    virtual std::string Serialise(const void* object, const ValueOps& type) = 0;
    virtual void Populate(void* object, const ValueOps& type, std::string_view text) = 0;
};

/// The default, over the engine's JSON mapper.
class PlatformJsonProcessor final : public IJSONProcessor {
private:
    std::string Serialise(const void* object, const ValueOps& type) override {
        JsonWriter json;
        type.write(object, json);
        return json.Result();
    }

    void Populate(void* object, const ValueOps& type, std::string_view text) override {
        JsonMapper::Parse(text, [&](const JsonReader& json) { type.read(object, json); });
    }
};

}  // namespace Quenvale::Data
