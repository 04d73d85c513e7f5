/*
 * Builds a row of strips from the authored one and lights them from the first up to a given count.
 * Until Init has run the count is 0, so SetEnabledStrips does nothing.
 */
#include "ui/hud/FrenzyUI.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "ui/hud/FrenzyStrip.h"

void FrenzyUI::Describe(TypeInfo<FrenzyUI>& type) {
    type.Field("frenzyStripContainer", &FrenzyUI::frenzyStripContainer);
    type.Method("Init", &FrenzyUI::Init);
    type.Method("SetEnabledStrips", &FrenzyUI::SetEnabledStrips);
}

void FrenzyUI::Init(int count) {
    const FrenzyStrip& first = *frenzyStripContainer;
    frenzyStripObjects = {frenzyStripContainer};
    // Starts at 1 because the authored strip holds place 0: a count of 4 makes three copies beside
    // it.
    for (int i = 1; i < count; ++i) frenzyStripObjects.emplace_back(Scene::Copy(first, {first.Owner().Parent()}));
    UICount = count;
}

void FrenzyUI::SetEnabledStrips(int count) {
    for (int i = 0; i < UICount; ++i) frenzyStripObjects[i]->Toggle(i < count);
}
