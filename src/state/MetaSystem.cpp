/*
 * Runs the launch sequence for the save: the version check comes first, so that an outdated save
 * is reset and stored before the inventory is loaded and written back.
 */
#include "state/MetaSystem.h"

#include "engine/preferences/Preferences.h"
#include "run/settings/SettingsContainer.h"
#include "state/Inventory.h"

namespace MetaSystem {

void Load() {
    CheckSaveVersion();
    Inventory::Load();
    Save();
}

void Save(bool /*forceSave*/) {
    Inventory::Save();
    Preferences::Commit();
}

void Reset() {
    SetSaveVersion();
    InitFTUEData();
    SetFirstTimeValues();
}

void CheckSaveVersion() {
    // A version that cannot be read counts as none, like that of an older save.
    if (Preferences::GetInt(PreferenceSaveVersionKey) != SaveVersion) Reset();
}

void SetSaveVersion() {
    Preferences::SetInt(PreferenceSaveVersionKey, SaveVersion);
}

void InitFTUEData() {
    // `Save` below writes every entry, so amounts not loaded first would be stored as zeros.
    Inventory::Load();
    SetFirstTimeValues();
    Save();
}

void SetFirstTimeValues() {
    // The cast drops any fraction: 10.7 becomes 10.
    const int firstEggCost = static_cast<int>(SettingsContainer::Get()->eggExpCostCurve(0));
    Inventory::Currencies.Set(CurrencyTypes::Coins, 0, false);
    Inventory::Currencies.Set(CurrencyTypes::EggEXP_Max, firstEggCost, false);
}

}  // namespace MetaSystem
