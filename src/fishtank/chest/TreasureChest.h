#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Animator;

/// Where the tank's earnings are collected. It stores nothing itself: its content is what the fish have earned, and
/// whatever exceeds its capacity is lost at the next collection.
class TreasureChest : public Component {
public:
    /// The chest that was initialised last.
    static inline Ref<TreasureChest> instance;

    static void Describe(TypeInfo<TreasureChest>& type);

    /// The most that one plain collection pays at the tank's present level.
    static int Capacity();

    void Init();
    void RefreshArt();
    bool IsChestFull();

    /// Opens the popup that offers a plain or a doubled collection, unless the chest is empty.
    void BeginCollect();
    void Collect(bool doubleCoins);

    /// The tutorial's bonus, from the opening of the first popup until it is collected; otherwise 0.
    int PendingBonus() const;

private:
    void OnFrame() override;

    /// Null unless the chest's animator is in the scene, where it can play.
    Animator* ActiveAnimator() const;

    Ref<SceneObject> megaChest;
    Ref<SceneObject> fullIdleMegaTemplate;
    Ref<SceneObject> megaChestIdleTemplate;
    Ref<SceneObject> regularCollectPFX;
    Ref<SceneObject> megaChestCollectFullPFX;

    Ref<SceneObject> fullIdleMegaPFX;
    Ref<SceneObject> megaChestIdlePFX;
    /// The chest model's animator, found at each refresh.
    Ref<Animator> currentAnimator;
    std::int64_t currentCoins = 0;
    int maxCoins = 0;
    bool initialised = false;
    bool getFTUEExtraCoins = false;
};
