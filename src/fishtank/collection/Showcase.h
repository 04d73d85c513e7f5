#pragma once

#include <vector>

#include "engine/base/Ref.h"

class CharacterLoaderScriptable;
class SceneObject;

/// Putting things on show in the collection's screens.
namespace Showcase {

/// Copies the body of one of a character's art levels, counted from 0, into a screen. `scale` multiplies its own.
SceneObject& AddModel(const CharacterLoaderScriptable& character, SceneObject& parent, float scale, int artLevel = 0);

/// Destroys every child, at once.
void Clear(SceneObject& container);

/// Switches on the object at `index`, if there is one, and switches off the others.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);

/// Shows an overlay in place of the navigation bar and the currencies, or takes it away.
void SetOverlay(SceneObject& overlay, bool shown);

}  // namespace Showcase
