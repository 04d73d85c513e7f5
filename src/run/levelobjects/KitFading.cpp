/*
 * Draws merged pictures of objects that have left play, pushing them back in depth while their
 * alpha falls. `AddFadingKit` queues a `Fader`, `OnFrame` steps each one, and a finished one has
 * its callback run and is then dropped. The static methods work on the list of `instance`, so the
 * component must have woken before they are called.
 */
#include "run/levelobjects/KitFading.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/time/Clock.h"
#include "run/entities/RunLayers.h"

void KitFading::Describe(TypeInfo<KitFading>& type) {
    type.Field("fadeTime", &KitFading::fadeTime);
    type.Field("fadeTranslationSpeed", &KitFading::fadeTranslationSpeed);
    type.Field("enemyMat", &KitFading::enemyMat);
}

// The drawables are merged once, here. The material is copied because `StepFade` writes the alpha
// into it, which would otherwise fade every picture at once.
Fader::Fader(std::span<const Ref<Drawable>> pictures, const Material& material, std::function<void()> onComplete)
    : OnComplete(std::move(onComplete)),
      meshArr(pictures.begin(), pictures.end()),
      combinedMesh(std::make_shared<Mesh>(Mesh::Merge(pictures))),
      sharedMat(Resources::Copy(material)) {}

// The alpha is about 0.97 at half time, 0.5 at nine tenths and 0 at the end.
bool Fader::StepFade(float translationSpeed, float totalFadeTime) {
    // It stays almost solid for half its time, then goes quickly.
    sharedMat->color = sharedCol.WithAlpha(1 - std::exp2((fadeTimer / totalFadeTime - 1) * 10));
    pos.z += Clock::FrameTime() * translationSpeed;
    Graphics::DrawMesh(combinedMesh, pos, sharedMat, RunLayers::Get().bgLayer);
    fadeTimer += Clock::FrameTime();
    return fadeTimer > totalFadeTime;
}

void KitFading::AddFadingKit(std::span<const Ref<Drawable>> pictures, std::function<void()> onComplete) {
    instance->fadingKits.push_back(std::make_unique<Fader>(pictures, *instance->enemyMat, std::move(onComplete)));
}

void KitFading::RemoveFadingKit(const Fader& fade) {
    std::erase_if(instance->fadingKits, [&fade](const auto& listed) { return listed.get() == &fade; });
}

void KitFading::OnFrame() {
    // `i` stays put after a removal, since the next picture has then moved into its place.
    for (std::size_t i = 0; i < fadingKits.size();) {
        Fader& fade = *fadingKits[i];
        if (!fade.StepFade(fadeTranslationSpeed, fadeTime)) {
            ++i;
            continue;
        }
        // This runs while the picture is still listed. Should it add another picture, the list may
        // reallocate, but `fade` stays valid because each `Fader` has its own allocation.
        if (fade.OnComplete) fade.OnComplete();
        RemoveFadingKit(fade);
    }
}
