#pragma once

#include <exception>
#include <string>
#include <typeinfo>

// The text forms that the libraries show of types and errors.
namespace Quenvale::Utility {

/// The namespace-qualified name, its parts joined by points: "Quenvale.Ads.MaxAdsService".
std::string TypeText(const std::type_info& type);

/// The error's type and its message: "Quenvale.InvalidOperationError: The service is already active".
std::string ErrorFullText(const std::exception_ptr& error);

}  // namespace Quenvale::Utility
