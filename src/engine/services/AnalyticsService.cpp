/*
 * Lists the settings of `AnalyticsConfiguration` under the names by which reflection finds them; a
 * new field needs a line here too.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/reflect/TypeInfo.h"

void AnalyticsConfiguration::Describe(TypeInfo<AnalyticsConfiguration>& type) {
    type.Field("environment", &AnalyticsConfiguration::environment);
    type.Field("developmentKey", &AnalyticsConfiguration::developmentKey);
    type.Field("liveKey", &AnalyticsConfiguration::liveKey);
    type.Field("collectUrl", &AnalyticsConfiguration::collectUrl);
}
