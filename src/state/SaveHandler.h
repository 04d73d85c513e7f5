#pragma once

#include <string>
#include <string_view>

/// Holds writes back from the preference store until `Flush`, so that half-done progress is never stored.
/// Each type has a cache of its own; a read that misses it goes to the store.
namespace SaveHandler {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

/// These two reach the store at once, without a commit.
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the integers, then the reals, then the texts, and commits, whatever `force` says.
void Flush(bool force = false);

/// Drops what was held back, as a fresh process has it.
void ResetStaticFields();

}  // namespace SaveHandler
