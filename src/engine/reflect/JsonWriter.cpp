/*
 * Appends JSON to one string; values, keys and opening brackets all go through `BeginValue`, which
 * decides on the comma.
 */
#include "engine/reflect/JsonWriter.h"

#include <fmt/core.h>

#include <cmath>

void JsonWriter::BeginRecord() {
    BeginValue("{");
}

void JsonWriter::Member(std::string_view name) {
    Text(name);
    text += ':';
}

void JsonWriter::EndRecord() {
    text += '}';
}

void JsonWriter::BeginList() {
    BeginValue("[");
}

void JsonWriter::EndList() {
    text += ']';
}

void JsonWriter::Null() {
    BeginValue("null");
}

void JsonWriter::Bool(bool value) {
    BeginValue(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue(std::to_string(value));
}

// JSON has no spelling for infinity or not-a-number; 0 keeps the text readable.
void JsonWriter::Number(float value) {
    BeginValue(fmt::format("{}", std::isfinite(value) ? value : 0));
}

void JsonWriter::Text(std::string_view value) {
    BeginValue("\"");
    for (const char letter : value) {
        if (letter == '"' || letter == '\\') text += '\\';
        if (static_cast<unsigned char>(letter) < 0x20) {
            text += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            text += letter;
        }
    }
    text += '"';
}

void JsonWriter::BeginValue(std::string_view start) {
    // The last character tells whether something precedes: in `{"a":1` it is `1`, so the next key
    // gets a comma, while after `{"a":` the value gets none.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
    text += start;
}
