/*
 * Takes objects out of play and puts them back. `FadeOut` does it at once for all live objects
 * that agree, while `StartFade` shrinks a single one over time; both end in `OnFadeEnd`, after
 * which `EntityUpdate` lets the object drift away. `Unfade` undoes all of it on a restart or when
 * a faded object is switched on again, using the scale and layer stored in `OnWake`.
 */
#include "run/levelobjects/LevelBasedObject.h"

#include "core/utility/TeskUtils.h"
#include "engine/graphics/Drawable.h"
#include "engine/reflect/TypeInfo.h"
#include "run/chunks/KitManager.h"
#include "run/entities/EntityManager.h"
#include "run/entities/RunLayers.h"
#include "run/levelobjects/KitFading.h"

void LevelBasedObject::Describe(TypeInfo<LevelBasedObject>& type) {
    type.Field("zeroScale", &LevelBasedObject::zeroScale);
    type.Field("fadeSpeed", &LevelBasedObject::fadeSpeed);
}

// What is stored here is what `Unfade` restores, so a subclass that sets its own scale or layer
// must do so before calling this.
void LevelBasedObject::OnWake() {
    defaultScale = Owner().LocalScale();
    defaultLayer = Owner().OwnLayer();
    Entity::OnWake();
}

void LevelBasedObject::OnEnable() {
    Entity::OnEnable();
    if (fading || faded) Unfade();
}

void LevelBasedObject::Restart() {
    Entity::Restart();
    Unfade();
}

void LevelBasedObject::Unfade() {
    Owner().SetLocalScale(defaultScale);
    TeskUtils::ChangeLayersRecursively(Owner(), defaultLayer);
    fading = faded = false;
    currentFadeTime = fadeOutTimer = 0;
}

void LevelBasedObject::FadeOut(float /*fadeTime*/, const Listener<>& fadeoutcall) {
    constexpr std::size_t kRoomForMeshes = 100;
    std::vector<Ref<Drawable>> meshFilters;
    meshFilters.reserve(kRoomForMeshes);
    EntityManager::ForEachLive([&meshFilters](Entity& entity) {
        auto* object = dynamic_cast<LevelBasedObject*>(&entity);
        if (!object || !object->CheckFadeCondition()) return;
        // Only what shows: a fish's warning mark is hidden while it is prey, and stays out of the picture.
        for (const auto& piece : object->Owner().FindAllBelow<Drawable>()) {
            if (piece->IsEnabled()) meshFilters.push_back(piece);
        }
        object->OnFadeEnd();
    });
    KitFading::AddFadingKit(meshFilters);
    KitManager::instance->DisableAllActiveSpawners();
    if (fadeoutcall) fadeoutcall();
}

void LevelBasedObject::StartFade(float fadeTime, Listener<> fadeEndCall) {
    fadeOutTimer = currentFadeTime = fadeTime;
    fading = true;
    fadeoutCompleteCallback = std::move(fadeEndCall);
    localFadeLastPos = localFadeStart = Owner().LocalPosition();
    // An object already on the background layer stays there, as moving it would bring it out of
    // the background for the length of the fade.
    if (Owner().OwnLayer() != RunLayers::Get().bgLayer) {
        TeskUtils::ChangeLayersRecursively(Owner(), RunLayers::Get().noCollisionLayer);
    }
}

void LevelBasedObject::OnFadeEnd() {
    // Without a timed fade nothing has recorded where the object stands, and the drift would start
    // from an old position. After `StartFade` the position recorded there is kept.
    if (!fading) localFadeLastPos = localFadeStart = Owner().LocalPosition();
    TeskUtils::ChangeLayersRecursively(Owner(), RunLayers::Get().bgLayer);
    // The callback is shared by all objects. It is emptied before it runs, so it runs once, and
    // one that starts another fade can store a new callback without losing it.
    if (const auto callback = std::exchange(fadeoutCompleteCallback, {})) callback();
    faded = true;
}

void LevelBasedObject::EntityUpdate(float dt) {
    if (currentFadeTime > 0) {
        currentFadeTime -= dt;
        // Two seconds into a fade of 4 the progress is 0.5, and with a `zeroScale` of 0.75 the
        // object has 0.875 of its size.
        const float progress = (fadeOutTimer - currentFadeTime) / fadeOutTimer;
        // An object that `FadeOut` catches in the middle of a timed fade stops shrinking here, and
        // `Drift` alone changes its scale.
        if (!faded) Owner().SetLocalScale(Lerp(defaultScale, defaultScale * zeroScale, progress));
        if (currentFadeTime <= 0) OnFadeEnd();
    }
    if (faded) Drift(dt);
}

void LevelBasedObject::Drift(float dt) {
    // At the default `fadeSpeed` of 25 the way takes 60 / 25 = 2.4 seconds.
    constexpr Vec3 kDrift{0, 0, 60};
    const Vec3 target = localFadeStart + kDrift;
    localFadeLastPos = MoveToward(localFadeLastPos, target, fadeSpeed * dt);
    // Arrival means within 0.1 units of the target, as the length is squared.
    if ((target - localFadeLastPos).SquaredLength() < 0.01f) KitManager::instance->RecycleFadedKitFish();
    Owner().SetLocalPosition(localFadeLastPos);
    Owner().SetLocalScale(MoveToward(Owner().LocalScale(), Vec3(), 0.005f * dt));
}
