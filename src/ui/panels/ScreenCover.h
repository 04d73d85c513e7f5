#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class Drawable;
class Image;
namespace CoverAnimation {
enum class State;
}

enum class ScreenCoverIDs { Main, Length };

/// Fades the whole view to or from a colour, black unless one is given. Its clips are one second long and are played
/// at the speed that makes them last `duration` seconds.
class ScreenCover : public Component {
public:
    static inline std::array<Ref<ScreenCover>, static_cast<int>(ScreenCoverIDs::Length)> Instances;

    static void Describe(TypeInfo<ScreenCover>& type);

    void FadeOff(float duration, std::optional<Color> colour = {});
    void FadeOn(float duration, std::optional<Color> colour = {}, std::function<void()> endOfFadeCallback = {});
    void Flash(float duration, std::optional<Color> colour = {});

private:
    void OnWake() override;

    void Play(CoverAnimation::State state, float duration, std::optional<Color> colour);

    void hideComplete();
    void CoverFadeOffComplete();
    void CoverFadeOnComplete();

    ScreenCoverIDs id = ScreenCoverIDs::Main;
    Ref<Animator> fadeAnim;
    Ref<Image> colorImage;
    Ref<Drawable> colorRenderer;
    std::function<void()> callbackWhenFaded;
    /// The renderer's own colour, which the fades set.
    Color matPropertyBlock;
};
