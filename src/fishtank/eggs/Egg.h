#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

template <class T>
class TypeInfo;

/// An egg that sits on a podium until it hatches.
class Egg {
public:
    /// Picks an egg's model, its timer and the characters it can hold. The names are the English rarity texts.
    enum class Rarity { Common, Rare, Epic, Spooky, Count };

    static void Describe(TypeInfo<Egg>& type);

    /// The whole wait for an egg of that rarity.
    static TimeSpan HatchTime(Rarity rarity);

    /// Reads what `Serialize` wrote; nothing for a damaged record.
    static std::optional<Egg> Deserialize(std::string_view record);

    /// The stored record, as compact JSON.
    std::string Serialize();

    /// Rebuilds `unlockTime` from its stored text. The egg never waits longer than its whole timer, and not at all when
    /// the text cannot be read.
    void Init();

    /// Zero or less once it can hatch.
    TimeSpan TimeLeft() const;

    DateTime unlockTime;
    std::string unlockTimeStr;
    Rarity eggRarity = Rarity::Common;
    /// The podium it sits on; no two eggs share one.
    int ID = 0;
};
