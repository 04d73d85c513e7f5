#pragma once

#include "engine/math/Vec3.h"

class SceneObject;

/// One pool for each template, which remembers where the objects that are out came from.
namespace ObjectPool {

SceneObject& GetObj(SceneObject& original);
SceneObject& GetObj(SceneObject& original, Vec3 position);

/// Takes an object back into the template's pool. Nothing happens unless the object is out and the template has a pool.
void Recycle(SceneObject& original, SceneObject& object);
/// Takes an object back into the pool it came from. Nothing happens unless it is out.
void Recycle(SceneObject& object);

/// Forgets every pool and what was handed out, as a fresh process has it. Only while no scene is loaded.
void ResetStaticFields();

}  // namespace ObjectPool
