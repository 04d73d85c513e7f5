/*
 * Puts the object and everything below it on the pickup layer, and plays its sound when collected;
 * subclasses add their reward in `Collect`.
 */
#include "run/levelobjects/Pickup.h"

#include "core/utility/TeskUtils.h"
#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"
#include "run/entities/RunLayers.h"

void Pickup::Describe(TypeInfo<Pickup>& type) {
    type.Field("audioName", &Pickup::audioName);
}

void Pickup::OnWake() {
    TeskUtils::ChangeLayersRecursively(Owner(), RunLayers::Get().pickup);
}

void Pickup::Collect() {
    Sound::Play(audioName);
}
