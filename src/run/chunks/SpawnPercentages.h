#pragma once

#include <array>

template <class T>
class TypeInfo;

/// A set of enemy levels; bit i is level i.
enum class SpawnLevels {
    ZERO = 1 << 0,
    ONE = 1 << 1,
    TWO = 1 << 2,
    THREE = 1 << 3,
    FOUR = 1 << 4,
    FIVE = 1 << 5,
    SIX = 1 << 6,
    SEVEN = 1 << 7,
    EIGHT = 1 << 8,
    NINE = 1 << 9,
    TEN = 1 << 10,
    ELEVEN = 1 << 11,
    TWLEVE = 1 << 12,
    THIRTEEN = 1 << 13,
    FOURTEEN = 1 << 14,
    FIFTEEN = 1 << 15,
    SIXTEEN = 1 << 16,
    SEVENTEEN = 1 << 17,
};

/// The table that a chunk's spawn points draw their enemy from. The arrays are by enemy level.
struct SpawnPercentages {
    static constexpr int LEVELCOUNT = 18;

    static void Describe(TypeInfo<SpawnPercentages>& type);

    bool Allows(int level) const { return (static_cast<int>(levels) >> level & 1) != 0; }
    /// Nudges the allowed weights of 2 or more, one each in turn, until they add up to 100 or none can move.
    void Normalise();
    /// The level at which the running sum of weights reaches `roll`, or -1.
    int LevelFor(int roll) const;

    SpawnLevels levels{};
    std::array<int, LEVELCOUNT> percentArr{};
    /// World units at a zoom ratio of 1.
    std::array<float, LEVELCOUNT> spawnRadiusArr{};
};
