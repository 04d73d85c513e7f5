#pragma once

#include "engine/scene/Component.h"
#include "fishtank/eggs/Egg.h"

class Label;

/// A shop button that sells a random locked character of one rarity. The egg needs no podium: it opens at once.
class EggPurchase : public Component {
public:
    static void Describe(TypeInfo<EggPurchase>& type);

    void Purchase();

private:
    void OnWake() override;

    Egg::Rarity rarityToUnlock = Egg::Rarity::Common;
    int coinCost = 100;
    Ref<Label> costText;
};
