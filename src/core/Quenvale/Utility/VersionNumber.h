#pragma once

#include "engine/scene/Component.h"

namespace Quenvale::Utility {

/// The version of these libraries, which is not the game's.
struct VersionNumber {
    static constexpr const char* Version_Major = "1";
    static constexpr const char* Version_Minor = "1";
    /// The source revision that this build was made from: 40 hexadecimal digits, all zeros outside a checkout.
    static const char* const SSH_ID;
    static constexpr const char* BuildDate = "2021-10-26 14:07";
};

/// Writes the libraries' version and revision on its object's label, if there is one.
class VersionNumber_Display : public Component {
private:
    void OnStart() override;
};

}  // namespace Quenvale::Utility
