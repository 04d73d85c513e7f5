#pragma once

#include "engine/base/NameList.h"

/// Every sound item that the code plays by name, spelt as in content/sounds/Sounds.json. The content test checks each
/// one; an item that content names is a `SoundId`, checked as it loads.
enum class GameSound {
    Ambience,
    Ambience_Breach,
    Bite,
    Coin_Pickup,
    Death_Generic,
    Death_Impact,
    Enemy_Death,
    Enemy_Large_Warning,
    Enemy_Warning,
    Jaw_Generic,
    Level_Up,
    Move_Loop,
    Music_Crash,
    Music_End,
    Music_Menu,
    Spawn_Generic,
    Spooky_Tank,
    UI_Back,
    UI_CoinCollect,
    UI_EOR_Burst,
    UI_EggHatch,
    UI_EggSpawn,
    UI_Fail,
    UI_Purchase,
    UI_ScoreTick,
    UI_Select,
    UI_Select_T,
    UI_Tab,
    UI_Tick,
    UI_TimeWarning,
    UI_TimeWarning_Bell,
    UI_TitleStart,
    UI_Upgrade,
};

/// Every sound category that the code names.
enum class GameSoundCategory { Ambience, Move, Music, Music_Master, SFX, SFX_Master, UI, VO };

using GameSoundLists =
    NameLists<ListedNames<GameSound, NameKind::SoundItem>, ListedNames<GameSoundCategory, NameKind::SoundCategory>>;

template <class E>
requires GameSoundLists::kHolds<E>
struct NameList<E> : GameSoundLists::Of<E> {
};
