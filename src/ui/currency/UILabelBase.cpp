#include "ui/currency/UILabelBase.h"

#include "engine/base/Error.h"
#include "engine/ui/Label.h"

void UILabelBase::OnWake() {
    LabelText = Owner().Find<Label>();
    if (!LabelText) throw Error("Could not find Text component attached to '{}'", Owner().Name());
}
