#pragma once

#include <string_view>

// Notes for build tools on a library's optional features; they do nothing at run time.
namespace Quenvale::Management {

/// Marks an enumeration as a list of optional features. It stands beside the enumeration as `kFeatureOptions`.
struct FeatureDefineOptionsAttribute {
    std::string_view Tooltip;
    std::string_view Name;
};

/// The build symbol that switches one feature on. They stand beside the enumeration, in its order, as
/// `kFeatureSymbols`.
struct FeatureSymbolDefinitionAttribute {
    std::string_view DefineSymbol;
    std::string_view Tooltip;
    std::string_view Name;
};

}  // namespace Quenvale::Management
