/*
 * Passes each keyed operation on to the static Preferences calls and holds no values of its own.
 * Booleans travel through the integer calls, so one key can be read both as a bool and as an int.
 */
#include "state/savedata/KeyedPreferences.h"

#include "engine/preferences/Preferences.h"

namespace Quenvale::Data {

KeyedPreferences& KeyedPreferences::Instance() {
    static KeyedPreferences instance;
    return instance;
}

bool KeyedPreferences::ContainsKey(std::string_view key) {
    return Preferences::HasKey(key);
}

bool KeyedPreferences::DeleteKey(std::string_view key) {
    // Checked beforehand because the result has to tell whether there was an entry.
    if (!Preferences::HasKey(key)) return false;
    Preferences::Delete(key);
    return true;
}

void KeyedPreferences::ClearKeys() {
    Preferences::DeleteAll();
}

int KeyedPreferences::ReadKeyedInt(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
}

float KeyedPreferences::ReadKeyedFloat(std::string_view key, float fallback) {
    return Preferences::GetFloat(key, fallback);
}

std::string KeyedPreferences::ReadKeyedString(std::string_view key, std::string_view fallback) {
    return Preferences::GetString(key, fallback);
}

bool KeyedPreferences::ReadKeyedBool(std::string_view key, bool fallback) {
    // The fallback takes the same 1 or 0 form as a stored value. Any other non-zero integer, such
    // as 5, also reads as true.
    return Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

bool KeyedPreferences::WriteKey(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    return true;
}

bool KeyedPreferences::WriteKey(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    return true;
}

bool KeyedPreferences::WriteKey(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    return true;
}

bool KeyedPreferences::WriteKey(std::string_view key, bool value) {
    // The conditional yields an int and so picks the int overload; passing the bool itself would
    // call this method again without end.
    return WriteKey(key, value ? 1 : 0);
}

}  // namespace Quenvale::Data
