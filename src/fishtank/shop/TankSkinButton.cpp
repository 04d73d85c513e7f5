/*
 * Keeps the owned skins and the equipped one in the preferences and shows them on each skin's
 * controls. Press acts on the flag that UpdateButtonStatus last read, so that has to run first.
 * Press ends by refreshing the buttons of all skins, since equipping one unequips another.
 */
#include "fishtank/shop/TankSkinButton.h"

#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "fishtank/shop/FishTankUI.h"
#include "fishtank/shop/Spend.h"
#include "fishtank/tank/FishTank.h"
#include "state/StaticStrings.h"
#include "ui/localisation/LocManager.h"

void TankSkinButton::Describe(TypeInfo<TankSkinButton>& type) {
    type.Field("name", &TankSkinButton::name);
    type.Field("cost", &TankSkinButton::cost);
    type.Field("purchaseButton", &TankSkinButton::purchaseButton);
    type.Field("ownedButton", &TankSkinButton::ownedButton);
    type.Field("equipButton", &TankSkinButton::equipButton);
    type.Field("unequipButton", &TankSkinButton::unequipButton);
    type.Field("nameReferences", &TankSkinButton::nameReferences);
}

namespace {

constexpr int kNoSkin = -1;

// The number is the skin's place in the page's list, so reordering that list would hand owned
// skins over to others. Only the key's presence counts, not its value.
std::string OwnedKey(int index) {
    return StaticStrings::ownedFishTankSkins + std::to_string(index);
}

int EquippedSkin() {
    return Preferences::GetInt(StaticStrings::activeFishTankSkin, kNoSkin);
}

void Equip(int index) {
    Preferences::SetInt(StaticStrings::activeFishTankSkin, index);
    FishTank::instance->Toggle(true);
}

}  // namespace

void TankSkinButton::UpdateButtonStatus(int index) {
    isOwned = Preferences::HasKey(OwnedKey(index));
    isEquipped = EquippedSkin() == index;
    purchaseButton->SetActive(!isOwned);
    ownedButton->SetActive(isOwned);
    equipButton->SetActive(isOwned && !isEquipped);
    unequipButton->SetActive(isOwned && isEquipped);
    for (const Ref<Label>& label : nameReferences) {
        LocManager::Instance->SetText(*label, LocManager::Categories::Menu, name);
    }
}

void TankSkinButton::Press(int index) const {
    if (isOwned) {
        // Pressing the skin that is already equipped takes it off, by storing -1.
        Equip(EquippedSkin() == index ? kNoSkin : index);
    } else if (Spend(*FishTankUI::instance, CurrencyTypes::Coins, cost, "TankSkin")) {
        Preferences::SetInt(OwnedKey(index), 1);
        // Comes before the preview ends, so that the tank then falls back to the new skin and not
        // to the former one.
        Equip(index);
        FishTankUI::instance->CancelPreview();
    }
    FishTankUI::instance->UpdateSkinButtons();
}
