#pragma once

#include <string>

#include "engine/audio/SoundId.h"
#include "engine/base/Enum.h"
#include "engine/scene/Asset.h"
#include "fishtank/eggs/Egg.h"

class CharacterArt;

/// The routes that unlock a character, as a set of flags. A character with none is free; one with only `CHALLENGE`
/// comes from eggs.
enum class PurchaseTypes { ADS = 2, CHALLENGE = 4 };

/// One character of the catalogue.
class CharacterLoaderScriptable : public Asset {
public:
    static void Describe(TypeInfo<CharacterLoaderScriptable>& type);

    bool IsFree() const { return purchaseCurrencies == PurchaseTypes{}; }
    bool IsUnlockedByAds() const { return HasFlag(purchaseCurrencies, PurchaseTypes::ADS); }
    /// The preference that holds its evolution level, which its tank fish writes and a run reads.
    std::string LevelKey() const;

    /// Identifies the character everywhere, saves included.
    std::string name;
    SoundId VOSpawn;
    SoundId VODeath;
    Egg::Rarity characterRarity = Egg::Rarity::Common;
    PurchaseTypes purchaseCurrencies{};

    /// Rewarded ads to watch on the `ADS` route.
    int AdCost = 0;

    /// A template.
    Ref<CharacterArt> artObj;
};
