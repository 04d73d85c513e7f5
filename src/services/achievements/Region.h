#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// Finds the device's country when the game wakes, and stores it together with a region code.
class Region : public Component {
public:
    /// Named by their two-letter country codes.
    // clang-format off
    enum class ERegion {
        Unknown, US, CA, AU, GB, BE, NZ, ES, MX, HK, CN, TW, TH, JP, BR, FR, DE, NL, IT, RU, CH, AR, BO, CL, CO, PA, PR,
        UY, VE, PE, Count
    };
    // clang-format on

    static constexpr std::string_view PPID_Region = "Region";
    static inline Ref<Region> instance;

    static void Describe(TypeInfo<Region>& type);

    ERegion CurrentRegion() const { return m_currentRegion; }

    /// Stores the country as the operating system gives it.
    void GetAndroidRegion();
    /// A stored country that is no region leaves the current one as it is.
    void DetermineRegion();
    void SetLanguage() {}

    /// The current region's links; empty for a region that has none.
    std::string_view viewTrailerString() const { return LinkIn(ViewTrailerStrings); }
    std::string_view visitWebsiteString() const { return LinkIn(VisitWebsiteStrings); }

private:
    void OnWake() override;

    std::string_view LinkIn(const std::vector<std::string>& links) const;

    ERegion m_currentRegion = ERegion::Unknown;
    ERegion m_editorRegion = ERegion::Unknown;
    /// By region.
    std::vector<std::string> ViewTrailerStrings;
    std::vector<std::string> VisitWebsiteStrings;
};
