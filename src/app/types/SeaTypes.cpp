/*
 * Registers the types that dress the sea: background, particle effects, scenery and visual
 * helpers. Each call matches one folder under run/, which sets these types apart from those in
 * AddRunTypes, though both come from the same parent folder.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "run/background/BackgroundKit.h"
#include "run/background/BackgroundParallax.h"
#include "run/background/EnvironmentWaveSurface.h"
#include "run/effects/PFXPool.h"
#include "run/effects/PFXRecolour.h"
#include "run/scenery/Instantiator.h"
#include "run/scenery/LightRay.h"
#include "run/scenery/Paralax.h"
#include "run/scenery/ResolutionDownscaler.h"
#include "run/scenery/RotateBackAndForth.h"
#include "run/scenery/ScrollLightRays.h"
#include "run/scenery/SimpleMovement.h"
#include "run/visual/AnimationEventRelay.h"
#include "run/visual/AnimationStart.h"
#include "run/visual/ChildToTransform.h"
#include "run/visual/DrawHelper.h"
#include "run/visual/EnableCameraDepthInForward.h"
#include "run/visual/Lighting2DMaster.h"
#include "run/visual/PFXPauseResume.h"
#include "run/visual/PlayAnimation.h"
#include "run/visual/PlayParticleEffect.h"
#include "run/visual/QV_ParentConstraint.h"
#include "run/visual/ScrollingUVAnimated.h"
#include "run/visual/ScrollingUVGroup.h"
#include "run/visual/ScrollingUVs.h"
#include "run/visual/ScrollingUVsWater.h"
#include "run/visual/SpriteScrollingUV.h"
#include "run/visual/StraightLine.h"
#include "run/visual/UIScrollingUV.h"

void AddSeaTypes() {
    Types::Add<BackgroundKit, BackgroundParallax, EnvironmentWaveSurface>();
    Types::Add<PFXPool, PFXRecolour>();
    // Paralax is a different type from BackgroundParallax above, and from WaterParalax in
    // AddMenuTypes. The spellings differ too, so a search for one of them misses the others.
    Types::Add<Instantiator, LightRay, Paralax, ResolutionDownscaler, RotateBackAndForth, ScrollLightRays,
               SimpleMovement>();
    // The scrolling types are listed one by one, the plain ScrollingUVs beside its water, sprite,
    // UI and animated relatives, so a new variant needs its own entry.
    Types::Add<AnimationEventRelay, AnimationStart, ChildToTransform, DrawHelper, EnableCameraDepthInForward,
               Lighting2DMaster, PFXPauseResume, PlayAnimation, PlayParticleEffect, QV_ParentConstraint,
               ScrollingUVAnimated, ScrollingUVGroup, ScrollingUVs, ScrollingUVsWater, SpriteScrollingUV, StraightLine,
               UIScrollingUV>();
}
