#pragma once

/// A run moves only in `Game`. Engine time is never scaled, so everything else goes on in every state.
enum class GameStates {
    Menu,
    Game,
    Pause,
    EOR,        ///< The end-of-round screen is up.
    FTUEPanel,  ///< A tutorial screen is up.
};
