#pragma once

#include "engine/scene/Component.h"

class Label;

/// A shop button that sells a pack of fish food, or as much of it as fits under the cap for that share of the price.
class FishFoodPurchase : public Component {
public:
    static void Describe(TypeInfo<FishFoodPurchase>& type);

    void Purchase();

private:
    void OnWake() override;

    int fishFoodToBuy = 0;
    /// The price of the whole pack.
    int costInCoins = 0;
    /// Optional.
    Ref<Label> descriptionText;
    Ref<Label> coinsText;
};
