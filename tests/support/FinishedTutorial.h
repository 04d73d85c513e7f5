#pragma once

#include <string>
#include <vector>

/// The preference keys that hold 1 once the tutorial is over, as far as the game looks at them.
inline std::vector<std::string> FinishedTutorialKeys() {
    return {"FTUE_Finished_All",
            "FTUE_Finished_FTUE_Eggs_Eggsperience",
            "FTUE_Finished_FTUE_HatchEgg_EggReady",
            "FTUE_Finished_FTUE_HatchEgg_TapHatchButton",
            "FTUE_Finished_FTUE_Tank_GenerateCoins",
            "FTUE_Finished_FTUE_Tank_CollectCoins",
            "FTUE_Finished_FTUE_Feeding_FeedFish"};
}
