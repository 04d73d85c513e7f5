// The static part of CharacterSelect: the store of unlocked characters.

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/UndoKeep.h"
#include "engine/preferences/Preferences.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/shop/FishTankUI.h"
#include "fishtank/tank/FishTank.h"
#include "state/StaticStrings.h"

namespace {

// Ends each name in the stored text, as in "A;B;", so a character's name must not contain it.
constexpr char kSeparator = ';';

}  // namespace

// The separator after the last name yields an empty piece, which is skipped. Names already listed
// are skipped as well, so duplicates in the text, or a second call, add nothing.
void CharacterSelect::LoadUnlockedCharacters() {
    const std::string stored = Preferences::GetString(StaticStrings::unlockedCharacters);
    for (const std::string_view name : Strings::Split(stored, kSeparator)) {
        if (!name.empty() && IsCharacterUnlocked(name) == CharacterLockState::Locked) {
            unlockedCharacters.emplace_back(name);
        }
    }
}

void CharacterSelect::SaveUnlockedCharacters() {
    std::string stored;
    for (const std::string& name : unlockedCharacters) stored += name + kSeparator;
    Preferences::SetString(StaticStrings::unlockedCharacters, stored);
    Preferences::Commit();
}

void CharacterSelect::AddUnlockedCharacter(std::string_view charName, Egg::Rarity /*characterRarity*/) {
    // A repeated unlock stops here, with no second entry, no save and no refresh.
    if (IsCharacterUnlocked(charName) == CharacterLockState::Unlocked) return;
    // The list is kept before it grows, so that a rollback has the old one to return to.
    Undo::Keep(unlockedCharacters);
    unlockedCharacters.emplace_back(charName);
    CharacterArtLoader::UnlockedCharacter(charName);
    SaveUnlockedCharacters();

    // The list is complete and saved by now, so whatever these refresh can read the new state.
    // Each object may be absent, hence the checks.
    if (instance) instance->UpdateLockMaterial(charName);
    if (FishTank::instance) FishTank::instance->SpawnAllUnlockedFish();
    if (FishTankUI::instance) FishTankUI::instance->RefreshUI();
}

// Compares whole names in a linear search, so spelling and case must match exactly.
CharacterLockState CharacterSelect::IsCharacterUnlocked(std::string_view charName) {
    const bool listed = std::ranges::find(unlockedCharacters, charName) != unlockedCharacters.end();
    return listed ? CharacterLockState::Unlocked : CharacterLockState::Locked;
}

CharList CharacterSelect::GetUnlockedCharacters() {
    return CharacterArtLoader::GetArtObj(unlockedCharacters);
}

int CharacterSelect::UnlockedCharacterCount() {
    return static_cast<int>(unlockedCharacters.size());
}
