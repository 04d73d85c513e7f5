/*
 * Registers the analytics settings with the type system under their field names and decides what
 * counts as a debug build. The event and parameter names are described as types of their own,
 * which the main settings then include as two fields.
 */
#include "services/analytics/AnalyticsOverrides.h"

#include "core/Quenvale/Attributes/Attributes.h"
#include "engine/device/Application.h"

namespace Quenvale::Analytics {

void AnalyticsEventNames::Describe(TypeInfo<AnalyticsEventNames>& type) {
    type.Field("appSessionSuspended", &AnalyticsEventNames::appSessionSuspended);
    type.Field("appSessionClosed", &AnalyticsEventNames::appSessionClosed);
    type.Field("adEvent", &AnalyticsEventNames::adEvent);
}

void AnalyticsParamsNames::Describe(TypeInfo<AnalyticsParamsNames>& type) {
    type.Field("sessionLength", &AnalyticsParamsNames::sessionLength);
    type.Field("totalGamePlayTime", &AnalyticsParamsNames::totalGamePlayTime);
    type.Field("adEvent", &AnalyticsParamsNames::adEvent);
    type.Field("adType", &AnalyticsParamsNames::adType);
    type.Field("adPlacement", &AnalyticsParamsNames::adPlacement);
}

void AnalyticsOverrides::Describe(TypeInfo<AnalyticsOverrides>& type) {
    type.Field("sendAnalyticsEvents", &AnalyticsOverrides::sendAnalyticsEvents);
    type.Field("forceDebugBuild", &AnalyticsOverrides::forceDebugBuild);
    // Marked as flags because the value combines bits, so several back-ends can be on at once.
    type.Field("enabledSystems", &AnalyticsOverrides::enabledSystems).Annotate(EnumFlagsAttribute());
    type.Field("diagnosticRefreshInterval", &AnalyticsOverrides::diagnosticRefreshInterval);
    type.Field("analyticsEventNames", &AnalyticsOverrides::analyticsEventNames);
    type.Field("analyticsParamsNames", &AnalyticsOverrides::analyticsParamsNames);
    type.Field("sendAppSessionEvents", &AnalyticsOverrides::sendAppSessionEvents);
}

bool AnalyticsOverrides::IsDebugBuild() const {
    // One of the three is enough. A release build that was not installed from the store counts as
    // debug, so `AnalyticsManager` starts its service in the development environment.
    return forceDebugBuild || Application::IsDebugBuild() || !Application::Settings().installedFromStore;
}

}  // namespace Quenvale::Analytics
