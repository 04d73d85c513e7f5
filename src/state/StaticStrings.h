#pragma once

/// The preference keys that several parts of the game share.
namespace StaticStrings {

inline constexpr char selectedCharacter[] = "selectedCharacter";
inline constexpr char unlockedCharacters[] = "unlockedCharacters";
inline constexpr char fishTankSave[] = "fishTankSave";
/// The character's name follows.
inline constexpr char AdsWatchedCharacterSuffix[] = "adsWatchedFor_";
inline constexpr char eggsUnlockedString[] = "EggsUnlocked";
inline constexpr char PlaysUntilRateUsShows[] = "PlaysUntilRateUsShows";
inline constexpr char TimeForNextRateUsPopup[] = "TimeForNextRateUsPopup";
inline constexpr char roundsPlayed[] = "RoundsPlayed";
inline constexpr char adCrabTime[] = "AdCrabTime";
inline constexpr char activeFishTankSkin[] = "ActiveFishTankSkin";
/// The skin's index follows.
inline constexpr char ownedFishTankSkins[] = "OwnedFishTankSkin_";
inline constexpr char spookyPopupsShown[] = "SpookyPopupsShown";

namespace FTUEScreens {
inline constexpr char FTUEPartOneComplete[] = "TimeForNextRateUsPopup";
}

}  // namespace StaticStrings
