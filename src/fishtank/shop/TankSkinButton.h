#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class Label;

/// One skin on the tank page: its price, and the controls for each state that it can be in.
struct TankSkinButton {
    static void Describe(TypeInfo<TankSkinButton>& type);

    /// Reads whether the skin of that number is owned and equipped, and shows the controls to match.
    void UpdateButtonStatus(int index);

    /// Buys and equips the skin of that number, or equips or unequips it when it is owned.
    void Press(int index) const;

    /// In English.
    std::string name;
    /// In coins.
    int cost = 0;
    Ref<SceneObject> purchaseButton;
    Ref<SceneObject> ownedButton;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unequipButton;
    std::vector<Ref<Label>> nameReferences;
    bool isOwned = false;
    bool isEquipped = false;
};
