/*
 * Builds the process-wide catalogue and the egg pools, then answers lookups and draws from them.
 * The first `OnWake` loads the list, sorts locked characters into pools by rarity, unlocks the
 * free ones and makes sure of a selection. All of this is static, so later instances find it done,
 * and the lookups must wait until it is. Names leave the pools through
 * `GetRandomCharacterToUnlock`, which picks one, or `UnlockedCharacter`, which is told one.
 */
#include "fishtank/catalogue/CharacterArtLoader.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/UndoKeep.h"
#include "engine/math/Random.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Resources.h"
#include "fishtank/collection/CharacterSelect.h"
#include "state/StaticStrings.h"

void CharacterArtLoader::OnWake() {
    // The list is static, so it also marks that the work is done; a second pass would add every
    // entry's art and pool names again.
    if (characters) return;
    characters = Resources::Load<CharacterLoadOrderScriptable>(characterResourcesPath);
    if (!characters) throw ContentError("the settings hold no {}", characterResourcesPath);
    CharacterSelect::LoadUnlockedCharacters();
    // Everything below reads entries without a null test. Dropping the empty ones first also keeps
    // positions in `charList` and `allArtObjs` equal.
    std::erase_if(characters->charList, [](const auto& entry) { return !entry; });

    for (const Ref<CharacterLoaderScriptable>& entry : characters->charList) {
        const bool locked = CharacterSelect::IsCharacterUnlocked(entry->name) == CharacterLockState::Locked;
        // A character that ads can unlock never enters a pool, even if it has other routes too.
        if (locked && !entry->IsUnlockedByAds()) AddToPool(*entry);
        allArtObjs.push_back(entry->artObj);
        if (!entry->IsFree()) continue;
        // With nothing selected yet, the first free character in catalogue order is chosen, and
        // later ones find the selection filled.
        if (Preferences::GetString(StaticStrings::selectedCharacter).empty()) {
            Preferences::SetString(StaticStrings::selectedCharacter, entry->name);
        }
        CharacterSelect::AddUnlockedCharacter(entry->name, entry->characterRarity);
    }
    // Comes after the loop, so that the free characters are among the unlocked ones it can choose
    // from.
    RepairSelection();
}

void CharacterArtLoader::AddToPool(const CharacterLoaderScriptable& character) {
    if (character.name == "Dragon") {
        Log::Info("Skipping dragon");
        return;
    }
    Pool* pool = FindPool(character.characterRarity);
    // The pointer is used at once and not kept, because adding another pool can move them all.
    if (!pool) pool = &lockedCharacters.emplace_back(Pool{character.characterRarity, {}});
    pool->names.push_back(character.name);
}

// A save can name a character that the catalogue has since lost, and the run, the intro and the menus all need one.
void CharacterArtLoader::RepairSelection() {
    if (GetSelectedCharacter()) return;
    const CharList unlocked = CharacterSelect::GetUnlockedCharacters();
    // Without any unlocked character the stored name stays as it is.
    if (!unlocked.empty()) Preferences::SetString(StaticStrings::selectedCharacter, unlocked.front()->name);
}

CharacterLoaderScriptable* CharacterArtLoader::GetArtObj(int i) {
    // A position out of range makes `at` throw.
    return characters->charList.at(i).Get();
}

CharacterLoaderScriptable* CharacterArtLoader::GetArtObj(std::string_view name) {
    const CharList& entries = characters->charList;
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->name == name; });
    return found == entries.end() ? nullptr : found->Get();
}

CharList CharacterArtLoader::GetArtObj(std::span<const std::string> names) {
    // Filtering a copy keeps catalogue order and leaves the catalogue itself alone. Names that no
    // entry has are ignored.
    CharList named = characters->charList;
    std::erase_if(named, [&](const auto& entry) { return std::ranges::find(names, entry->name) == names.end(); });
    return named;
}

CharacterLoaderScriptable* CharacterArtLoader::GetSelectedCharacter() {
    return GetArtObj(Preferences::GetString(StaticStrings::selectedCharacter));
}

void CharacterArtLoader::UnlockedCharacter(std::string_view charName) {
    // A character drawn from an egg has already left its pool, and the draw kept the pools as they were.
    const auto holds = [&](const Pool& pool) { return std::ranges::find(pool.names, charName) != pool.names.end(); };
    if (std::ranges::none_of(lockedCharacters, holds)) return;
    // Must come before the change, to keep the pools as they were.
    Undo::Keep(lockedCharacters);
    for (Pool& pool : lockedCharacters) std::erase(pool.names, charName);
}

std::optional<std::string> CharacterArtLoader::GetRandomCharacterToUnlock(Egg::Rarity characterRarity,
                                                                          Egg::Rarity& realRarity) {
    realRarity = characterRarity;
    if (!GetRarityHasRemainingCharacter(characterRarity)) {
        const auto size = [](const Pool& pool) { return pool.names.size(); };
        // Of pools that tie, `max_element` returns the first: sizes 0, 3 and 3 give the second
        // pool.
        const auto largest = std::ranges::max_element(lockedCharacters, {}, size);
        // If even the largest pool is empty, all are, and `realRarity` still holds the rarity
        // asked for.
        if (largest == lockedCharacters.end() || largest->names.empty()) return std::nullopt;
        realRarity = largest->rarity;
    }

    Undo::Keep(lockedCharacters);
    // The pool exists and holds a name here, as both ways to this line have checked.
    std::vector<std::string>& names = FindPool(realRarity)->names;
    const auto drawn = names.begin() + Random::Range(0, static_cast<int>(names.size()));
    // Moved out before `erase`, which shifts the later names down over it.
    std::string name = std::move(*drawn);
    names.erase(drawn);
    return name;
}

bool CharacterArtLoader::GetRarityHasRemainingCharacter(Egg::Rarity characterRarity) {
    // A rarity that never had a locked character has no pool, which counts as empty.
    const Pool* pool = FindPool(characterRarity);
    return pool && !pool->names.empty();
}

CharacterArtLoader::Pool* CharacterArtLoader::FindPool(Egg::Rarity rarity) {
    const auto found = std::ranges::find(lockedCharacters, rarity, &Pool::rarity);
    // Points into the vector, so it holds only until a pool is added or the pools are cleared.
    return found == lockedCharacters.end() ? nullptr : &*found;
}
