#pragma once

#include "engine/reflect/TypeInfo.h"

/// Turns records into compact JSON text and back, by their type tables. Members that a text lacks keep their values and
/// unknown ones are passed over; a text that is no JSON, or a member of the wrong kind, raises a `ContentError`.
namespace JsonMapper {

/// Parses `text` and hands its root to `read`.
void Parse(std::string_view text, FunctionRef<void(const JsonReader&)> read);

template <class T>
std::string ToText(const T& value) {
    JsonWriter json;
    if constexpr (std::is_base_of_v<Object, T>) {
        Types::Of(value).Write(static_cast<const Object*>(&value), json);
    } else {
        Codec<T>::Write(value, json);
    }
    return json.Result();
}

template <class T>
void Overwrite(T& value, std::string_view text) {
    Parse(text, [&](const JsonReader& json) {
        if constexpr (std::is_base_of_v<Object, T>) {
            Types::Of(value).Read(static_cast<Object*>(&value), json);
        } else {
            Codec<T>::Read(value, json);
        }
    });
}

template <class T>
T FromText(std::string_view text) {
    T value{};
    Overwrite(value, text);
    return value;
}

}  // namespace JsonMapper
