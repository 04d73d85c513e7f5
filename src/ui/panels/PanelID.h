#pragma once

/// The game's screens. Buttons and animations may name one by its number.
enum class PanelID {
    MainMenu,
    Game,
    Pause,
    CharacterSelect,
    Settings,
    Credits,
    FishTank,
    EOR,
    Shop,
    HatchScreen,
    Egg,
    Currency,
    Feeding,
    UnlockFish,
    RateMe,
    Popups,
    FTUE,
    MainNav,
};

inline constexpr int kPanelCount = static_cast<int>(PanelID::MainNav) + 1;
