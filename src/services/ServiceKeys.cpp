/*
 * Registers the four text fields of ServiceKeys by name for the reflection system, and fetches the
 * filled asset through Resources whenever Get is called.
 */
#include "services/ServiceKeys.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"

void ServiceKeys::Describe(TypeInfo<ServiceKeys>& type) {
    type.Field("mediationKey", &ServiceKeys::mediationKey);
    type.Field("SentryDSNKey", &ServiceKeys::SentryDSNKey);
    type.Field("adjustAppToken", &ServiceKeys::adjustAppToken);
    type.Field("adValueServer", &ServiceKeys::adValueServer);
}

const ServiceKeys& ServiceKeys::Get() {
    return *Resources::Load<ServiceKeys>("ServiceKeys");
}
