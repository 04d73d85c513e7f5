/*
 * Checks a sound's name while content loads, which loads the sound bank if needed.
 */
#include "engine/audio/SoundId.h"

#include "engine/audio/Sound.h"
#include "engine/reflect/JsonReader.h"

void SoundId::ReadJson(const JsonReader& json) {
    name = json.AsText();
    if (!Empty() && !Sound::HasItem(name)) json.Fail("names the unknown sound \"" + name + '"');
}
