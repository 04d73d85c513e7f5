#pragma once

#include <string_view>

/// Brings the saved inventory up at launch.
namespace MetaSystem {

inline constexpr std::string_view PreferenceSaveVersionKey = "SaveVersion";
inline constexpr int SaveVersion = 20170519;

/// Checks the save's version, loads the inventory and stores it back.
void Load();
/// Writes the whole inventory and commits, whatever `forceSave` says.
void Save(bool forceSave = false);
/// Treats the save as a new player's: no coins, the first egg's cost, everything else as stored.
void Reset();

/// Resets a save that is missing or of another version.
void CheckSaveVersion();
void SetSaveVersion();
void InitFTUEData();
void SetFirstTimeValues();

}  // namespace MetaSystem
