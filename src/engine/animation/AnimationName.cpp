/*
 * Takes the name as plain text, without looking for it in a graph.
 */
#include "engine/animation/AnimationName.h"

#include "engine/reflect/JsonReader.h"

void AnimationName::ReadJson(const JsonReader& json) {
    name = json.AsText();
}
