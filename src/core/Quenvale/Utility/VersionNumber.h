#pragma once

#include "engine/scene/Component.h"

namespace Quenvale::Utility {

/// The version of these libraries, which is not the game's.
struct VersionNumber {
    static constexpr const char* Version_Major = "1";
    static constexpr const char* Version_Minor = "1";
    /// The source revision.
    static constexpr const char* SSH_ID = "0123456789abcdef0123456789abcdef01234567";
    static constexpr const char* BuildDate = "2021-10-26 14:07";
};

/// Writes the libraries' version and revision on its object's label, if there is one.
class VersionNumber_Display : public Component {
private:
    void OnStart() override;
};

}  // namespace Quenvale::Utility
