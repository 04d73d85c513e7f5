#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

// The ad-value server's JSON answers. Field names are its keys.
namespace Quenvale::Ads {

/// The value of a thousand views of one kind of ad in one country.
struct CpmResponse {
    static void Describe(TypeInfo<CpmResponse>& type);

    std::string ad_type;
    std::string country;
    float cpm = 0;
};

struct CurrencyResponse {
    static void Describe(TypeInfo<CurrencyResponse>& type);

    std::string country_code;
    float amount = 0;
};

/// All the server's tables in one answer.
struct ResponseData {
    static void Describe(TypeInfo<ResponseData>& type);

    std::vector<float> hex;
    std::vector<CpmResponse> cpm;
    std::vector<CurrencyResponse> currency;
};

struct ConversionHexResponse {
    static void Describe(TypeInfo<ConversionHexResponse>& type);

    std::vector<float> values;
};

struct CpmResponseRoot {
    static void Describe(TypeInfo<CpmResponseRoot>& type);

    std::vector<CpmResponse> root;
};

}  // namespace Quenvale::Ads
