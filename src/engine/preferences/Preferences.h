#pragma once

#include <string>
#include <string_view>

/// The preference store: integers, reals and texts under text keys, which outlive the process.
///
/// Writes stay in memory until a commit. A read of a missing key gives the fallback; so does a read of a key that
/// holds another type, with a warning. Without a `PreferenceDevice` the store works in memory alone.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for everything written by the end of this frame to be stored, as one transaction: what one tap changes is
/// kept whole or not at all.
void Commit();

/// Stores what is pending if a commit was asked for. The frame loop calls this last in every frame.
void EndFrame();

/// Stores every pending write at once, asked for or not. The frame loop calls this on loss of focus and on quit,
/// after the components' hooks.
void Flush();

/// Forgets what is in memory, pending writes included. The next use reads the device afresh.
void Reset();

}  // namespace Preferences
