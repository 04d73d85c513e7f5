/*
 * Appends JSON piece by piece to one string, leaving it to the caller to pair each Begin with its
 * End and to follow each `Member` with one value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Builds compact JSON text, putting in the commas itself.
class JsonWriter {
public:
    void BeginRecord();
    void Member(std::string_view name);
    void EndRecord();
    void BeginList();
    void EndList();

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Text(std::string_view value);

    const std::string& Result() const { return text; }

private:
    void BeginValue(std::string_view start);

    std::string text;
};
