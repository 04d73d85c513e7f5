#pragma once

#include <string>

#include "services/ads/AdType.h"

// What the game tells the analytics service. Fire one through `Quenvale::Events::EventManager`.

struct AdEvent {
    /// The name of the kind, such as "RewardedVideo".
    std::string AdType() const { return ToString(EAdType); }

    /// The ad unit's id.
    std::string AdName;
    Quenvale::Ads::AdType EAdType{};
    /// "STARTED", "COMPLETED" or "CLICKED".
    std::string AdStatus;
};

/// A tutorial screen was shown for the first time.
struct FTUEEvent {
    std::string FTUEID;
    std::string FTUEName;
    std::string FTUEStatus;
};

/// A component finished starting.
struct GameLoadEvent {
    std::string GameLoadName;
    std::string GameLoadStatus;
    /// Real seconds since launch.
    float GameLoadTime = 0;
};

struct SoftCurrencyEvent {
    std::string SoftCurrencyType;
    /// The direction of the change, as the sender names it.
    std::string SoftCurrencyMode;
    double SoftCurrencyAmount = 0;
    std::string SoftCurrencySourceType;
    std::string SoftCurrencySourceSpecific;
};

struct HardCurrencyEvent {
    std::string HardCurrencyType;
    std::string HardCurrencyMode;
    int HardCurrencyAmount = 0;
    std::string HardCurrencySourceType;
    std::string HardCurrencySourceSpecific;
};
