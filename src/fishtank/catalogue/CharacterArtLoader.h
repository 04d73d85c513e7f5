#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "fishtank/catalogue/CharacterLoadOrderScriptable.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"

/// Loads the catalogue of characters when it first wakes, which must be before anything that shows one, and keeps the
/// pools of locked characters that eggs draw from for as long as the process runs. From then on the stored selection
/// names a character of the catalogue.
class CharacterArtLoader : public Component {
public:
    static void Describe(TypeInfo<CharacterArtLoader>&) {}

    static constexpr std::string_view characterResourcesPath = "CharacterList";

    static inline Ref<CharacterLoadOrderScriptable> characters;

    /// Every entry's art, in catalogue order.
    static inline std::vector<Ref<CharacterArt>> allArtObjs;

    static int Count() { return static_cast<int>(allArtObjs.size()); }

    /// The entry at a position below `Count`.
    static CharacterLoaderScriptable* GetArtObj(int i);

    /// Null when no entry has that name.
    static CharacterLoaderScriptable* GetArtObj(std::string_view name);

    /// The entries that have one of the names, in catalogue order.
    static CharList GetArtObj(std::span<const std::string> names);

    /// Null when no entry has the stored name.
    static CharacterLoaderScriptable* GetSelectedCharacter();

    /// Takes a character out of the pools.
    static void UnlockedCharacter(std::string_view charName);

    /// Takes a random name out of the rarity's pool, or out of the largest pool when that one is empty; the caller must
    /// unlock it. `realRarity` tells which pool it was. Nothing when no character is left.
    static std::optional<std::string> GetRandomCharacterToUnlock(Egg::Rarity characterRarity, Egg::Rarity& realRarity);

    static bool GetRarityHasRemainingCharacter(Egg::Rarity characterRarity);

    /// Forgets the catalogue and its pools, so that the next to wake loads them afresh, as in a fresh process.
    static void ResetStaticFields() {
        characters = nullptr;
        allArtObjs.clear();
        lockedCharacters.clear();
    }

private:
    struct Pool {
        Egg::Rarity rarity;
        std::vector<std::string> names;
    };

    void OnWake() override;

    static Pool* FindPool(Egg::Rarity rarity);
    static void AddToPool(const CharacterLoaderScriptable& character);
    static void RepairSelection();

    /// In the order in which the catalogue first names each rarity, which breaks ties between pools.
    static inline std::vector<Pool> lockedCharacters;
};
