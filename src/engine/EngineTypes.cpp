/*
 * Registers the engine's own types, grouped by area, so that they can be found through `Types`.
 * The `Engine` constructor calls this before it loads the layers.
 */
#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundBank.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Line.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshDrawable.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteDrawable.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/text/Font.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

// A new engine component needs a place in this list. Animation tracks, for one, look components up
// by name: if `Types::Find` does not know the first word of "Label.field", that word is taken for
// a field of `SceneObject` and the track is refused.
void AddEngineTypes() {
    Types::Add<SceneObject, Asset, SoundBank>();
    Types::Add<Animator, AnimationGraph>();
    Types::Add<BoxCollider, EdgeCollider, KinematicBody>();
    Types::Add<Sprite, Material, Camera, RenderSettings, SpriteDrawable, MeshDrawable, Trail, Line, ParticleEmitter>();
    Types::Add<Font, Canvas, AnchoredRect, CanvasGroup, Image, RawImage, Label, Button, Slider, ScrollView,
               RowLayout>();
}
