#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Drawable;
class Material;
class Mesh;

/// One picture of many objects, which drifts back and fades.
class Fader {
public:
    Fader(std::span<const Ref<Drawable>> pictures, const Material& material, std::function<void()> onComplete);

    /// Draws one frame of it; true once it has had its time.
    bool StepFade(float translationSpeed, float totalFadeTime);

    /// What it is a picture of.
    std::span<const Ref<Drawable>> MeshArr() const { return meshArr; }

    std::function<void()> OnComplete;

private:
    std::vector<Ref<Drawable>> meshArr;
    std::shared_ptr<const Mesh> combinedMesh;
    std::shared_ptr<Material> sharedMat;
    Vec3 pos;
    Color sharedCol = Color::White();
    float fadeTimer = 0;
};

/// Shows the world that a transformation leaves behind, in every game state, until it has faded.
class KitFading : public Component {
public:
    static void Describe(TypeInfo<KitFading>& type);

    /// Takes a picture of the drawables as they stand.
    static void AddFadingKit(std::span<const Ref<Drawable>> pictures, std::function<void()> onComplete = {});
    static void RemoveFadingKit(const Fader& fade);
    /// The latest picture that is still fading.
    static const Fader& LastFadingKit() { return *instance->fadingKits.back(); }

    static inline Ref<KitFading> instance;

private:
    void OnWake() override { instance = this; }
    void OnFrame() override;

    float fadeTime = 0;              ///< Seconds.
    float fadeTranslationSpeed = 0;  ///< Depth a second.
    Ref<Material> enemyMat;          ///< Each picture draws with a copy.

    std::vector<std::unique_ptr<Fader>> fadingKits;
};
