/*
 * Binds the build's source revision to the version constants and shows them on a label when the
 * component starts, as "v1.1" with the revision on a second line.
 */
#include "core/Quenvale/Utility/VersionNumber.h"

#include <fmt/core.h>

#include "SourceRevision.h"
#include "engine/ui/Label.h"

namespace Quenvale::Utility {

const char* const VersionNumber::SSH_ID = TILVANE_SOURCE_REVISION;

void VersionNumber_Display::OnStart() {
    if (Label* label = Owner().Find<Label>()) {
        label->SetText(fmt::format("v{}.{}\n{}", VersionNumber::Version_Major, VersionNumber::Version_Minor,
                                   VersionNumber::SSH_ID));
    }
}

}  // namespace Quenvale::Utility
