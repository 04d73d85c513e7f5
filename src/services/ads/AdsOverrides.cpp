/*
 * Answers which ad kinds are enabled, how long they pause after an ad and which other kinds a
 * closing ad blocks, and lets code change those answers at run time. Enabled states and buffer
 * periods share two helpers: Lookup reads a list of masked entries with a default behind it, and
 * Assign rewrites the list. Sympathetic periods have a list of their own, with no default.
 */
#include "services/ads/AdsOverrides.h"

#include "core/Quenvale/Attributes/Attributes.h"
#include "core/Quenvale/Objects/GenericMappingUtility.h"

namespace Quenvale::Ads {
namespace {

// With the initial values, the buffer period of Interstitial finds its entry and gives 90, while
// Banner matches none and gives the fallback, 0.
template <class Value>
Value Lookup(const std::vector<Objects::GenericMapping<AdType, Value>>& entries, AdType kinds, Value fallback) {
    const auto covers = [kinds](const auto& entry) { return HasFlag(entry.key, kinds); };
    return Objects::GenericMappingUtility::Get(entries, covers, fallback);
}

/// Takes the kinds out of every entry and gives them one of their own.
template <class Value>
void Assign(std::vector<Objects::GenericMapping<AdType, Value>>& entries, AdType kinds, Value value) {
    // An empty mask would take nothing out and still append an entry with an empty key.
    if (kinds == AdType{}) return;
    // Clearing the kinds first matters because lookups stop at the first match, and the new entry
    // goes last. Setting Banner to 10 over one entry of RewardedVideo and Banner at 30 leaves
    // RewardedVideo at 30, then Banner at 10.
    for (auto& entry : entries) entry.key = Without(entry.key, kinds);
    // Entries that covered nothing but the given kinds are now empty and go.
    std::erase_if(entries, [](const auto& entry) { return entry.key == AdType{}; });
    entries.emplace_back(kinds, value);
}

}  // namespace

void AdsOverrides::Describe(TypeInfo<AdsOverrides>& type) {
    type.Field("defaultAdEnabledState", &AdsOverrides::defaultAdEnabledState);
    type.Field("specificAdEnabledStates", &AdsOverrides::specificAdEnabledStates);
    type.Field("defaultAdBufferPeriod", &AdsOverrides::defaultAdBufferPeriod);
    type.Field("specificAdBufferPeriod", &AdsOverrides::specificAdBufferPeriod);
    type.Field("sympathyAdBufferPeriods", &AdsOverrides::sympathyAdBufferPeriods);
    type.Field("initialLoadAds", &AdsOverrides::initialLoadAds).Annotate(EnumFlagsAttribute());
    type.Field("reloadOnCloseAds", &AdsOverrides::reloadOnCloseAds).Annotate(EnumFlagsAttribute());
    type.Field("maxSdkSettings", &AdsOverrides::maxSdkSettings);
    type.Field("ironSourceSdkSettings", &AdsOverrides::ironSourceSdkSettings);
    type.Field("fyberSdkSettings", &AdsOverrides::fyberSdkSettings);
}

void AdsOverrides::SympathyAdTimeMapping::Describe(TypeInfo<SympathyAdTimeMapping>& type) {
    type.Field("primary", &SympathyAdTimeMapping::primary);
    type.Field("benefactors", &SympathyAdTimeMapping::benefactors);
}

bool AdsOverrides::IsAdTypeEnabled(AdType adType) const {
    return Lookup(specificAdEnabledStates, adType, defaultAdEnabledState);
}

float AdsOverrides::GetAdTypeBufferPeriod(AdType adType) const {
    return Lookup(specificAdBufferPeriod, adType, defaultAdBufferPeriod);
}

// The pointer leads into the settings' own list, so a later SetSympatheticBufferPeriods may
// invalidate it. A matching entry without benefactors still gives a non-null result.
const std::vector<AdsOverrides::AdTimeMapping>* AdsOverrides::GetSympatheticBufferPeriods(AdType adType) const {
    for (const SympathyAdTimeMapping& entry : sympathyAdBufferPeriods) {
        if (HasFlag(entry.primary, adType)) return &entry.benefactors;
    }
    return nullptr;
}

void AdsOverrides::SetAdEnabledState(AdType adType, bool state) {
    Assign(specificAdEnabledStates, adType, state);
}

void AdsOverrides::SetAdBufferPeriod(AdType adType, float buffer) {
    Assign(specificAdBufferPeriod, adType, buffer);
}

void AdsOverrides::SetSympatheticBufferPeriods(AdType adType, std::vector<AdTimeMapping> buffers) {
    if (adType == AdType{}) return;
    // For RewardedVideo, an entry with key 1 is erased, while one with key 5 keeps 4, Banner,
    // after the removal and so stays.
    std::erase_if(sympathyAdBufferPeriods, [adType](const SympathyAdTimeMapping& entry) {
        return HasFlag(entry.primary, adType) && Without(entry.primary, adType) == AdType{};
    });
    sympathyAdBufferPeriods.push_back({adType, std::move(buffers)});
}

}  // namespace Quenvale::Ads
