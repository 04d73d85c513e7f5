#pragma once

#include "run/levelobjects/Pickup.h"

/// A coin in the water. It also feeds the player a little.
class Coin : public Pickup {
public:
    static void Describe(TypeInfo<Coin>& type);

    void Collect() override;

private:
    int coinsValue = 0;
    Ref<SceneObject> coinPFX;
};
