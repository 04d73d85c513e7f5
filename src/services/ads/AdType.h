#pragma once

#include <cstdint>
#include <string>

namespace Quenvale::Ads {

/// A kind of ad, or a mask of several.
enum class AdType : std::int32_t { RewardedVideo = 1, Interstitial = 2, Banner = 4, Offerwall = 8 };

constexpr AdType operator|(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AdType Without(AdType mask, AdType removed) {
    return static_cast<AdType>(static_cast<int>(mask) & ~static_cast<int>(removed));
}

/// "RewardedVideo"; "RewardedVideo, Banner" for a mask; "0" for no kind at all.
std::string ToString(AdType type);

}  // namespace Quenvale::Ads
