/*
 * Numbers the popup layouts, by which requests and containers are matched.
 */
#pragma once

/// The layouts of the popup window.
enum class PopupIDs {
    None = -1,
    Default,
    LargeMessage,
    LargeMessageWithImage,
    SmallMessage,
    SmallMessageWithImage,
    SingleOption,
    RateUsEnjoy,
    RateUsPrompt,
    DoubleChestCoins,
    // DoubleChestCoins is 8, so 9 is left out and FTUE continues at 11.
    WaitingIcon = 10,
    FTUE,
    AdCrab,
    SpookyUpdate1,
    SpookyUpdate2,
    CrossPromo,
};
