/*
 * Turns a strip on or off by enabling its image alone, so the strip's own object stays active.
 */
#include "ui/hud/FrenzyStrip.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"

void FrenzyStrip::Describe(TypeInfo<FrenzyStrip>& type) {
    type.Field("onImage", &FrenzyStrip::onImage);
    type.Method("Toggle", &FrenzyStrip::Toggle);
}

void FrenzyStrip::Toggle(bool on) {
    onImage->SetEnabled(on);
}
