/*
 * Fills a label when its object wakes; the object must already carry a `Label`, or waking throws
 * with the object's name.
 */
#include "core/version/VersionNumber.h"

#include "core/version/CurrentBundleVersion.h"
#include "engine/base/Error.h"
#include "engine/ui/Label.h"

void VersionNumber::OnWake() {
    Label* label = Owner().Find<Label>();
    if (!label) throw Error("Could not find Text component attached to '{}'", Owner().Name());
    label->SetText(fmt::format("v{} ({})", CurrentBundleVersion::Version, CurrentBundleVersion::BuildDate));
}
