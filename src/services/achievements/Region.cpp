/*
 * Turns the country reported by the operating system into an ERegion and picks links by it. The
 * country travels through the preferences: one step stores it, the next reads it back, so their
 * order in OnWake matters.
 */
#include "services/achievements/Region.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"

void Region::Describe(TypeInfo<Region>& type) {
    type.Field("m_editorRegion", &Region::m_editorRegion);
    type.Field("ViewTrailerStrings", &Region::ViewTrailerStrings);
    type.Field("VisitWebsiteStrings", &Region::VisitWebsiteStrings);
}

void Region::OnWake() {
    Log::Info("regiondetectionstarted");
    instance = this;
    GetAndroidRegion();
    DetermineRegion();
}

void Region::GetAndroidRegion() {
    Preferences::SetString(PPID_Region, Culture::Country());
}

void Region::DetermineRegion() {
    std::string country = Preferences::GetString(PPID_Region);
    // Enum names are matched in capitals, so "us" becomes "US" first. Only ASCII letters change.
    std::ranges::transform(country, country.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });

    // "Unknown" and "Count" have lower-case letters, so no country matches them.
    m_currentRegion = EnumNamed<ERegion>(country).value_or(m_currentRegion);

    const bool northAmerica = m_currentRegion == ERegion::US || m_currentRegion == ERegion::CA;
    // Canada is stored as "US" here, while m_currentRegion stays CA.
    Preferences::SetString("Reg", northAmerica ? "US" : country);
    if (northAmerica) Log::Info("Region is US or Canada");
    Log::Info(EnumName(m_currentRegion));
}

std::string_view Region::LinkIn(const std::vector<std::string>& links) const {
    // The enum's number is the index: entry 0 belongs to Unknown, entry 1 to US.
    const auto index = static_cast<std::size_t>(m_currentRegion);
    return index < links.size() ? links[index] : std::string_view();
}
