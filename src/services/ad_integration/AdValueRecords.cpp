/*
 * Maps the ad-value server's JSON answers onto plain structs by registering each field under its
 * key. The records nest: ResponseData holds lists of the CPM and currency records, which describe
 * themselves.
 */
#include "services/ad_integration/AdValueRecords.h"

#include "engine/reflect/TypeInfo.h"

namespace Quenvale::Ads {

void CpmResponse::Describe(TypeInfo<CpmResponse>& type) {
    type.Field("ad_type", &CpmResponse::ad_type);
    type.Field("country", &CpmResponse::country);
    type.Field("cpm", &CpmResponse::cpm);
}

void CurrencyResponse::Describe(TypeInfo<CurrencyResponse>& type) {
    type.Field("country_code", &CurrencyResponse::country_code);
    type.Field("amount", &CurrencyResponse::amount);
}

void ResponseData::Describe(TypeInfo<ResponseData>& type) {
    type.Field("hex", &ResponseData::hex);
    type.Field("cpm", &ResponseData::cpm);
    type.Field("currency", &ResponseData::currency);
}

void ConversionHexResponse::Describe(TypeInfo<ConversionHexResponse>& type) {
    type.Field("values", &ConversionHexResponse::values);
}

// The list sits under the key "root", so the answer's outermost value is an object and not an
// array.
void CpmResponseRoot::Describe(TypeInfo<CpmResponseRoot>& type) {
    type.Field("root", &CpmResponseRoot::root);
}

}  // namespace Quenvale::Ads
