/*
 * Sells a character straight from the shop: it checks that one is left, takes the coins, picks a
 * character, shows it on the unlock screen and records it as unlocked. Refuse reports the
 * purchases that cannot go through.
 */
#include "fishtank/eggs/EggPurchase.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/collection/CharacterUnlock.h"
#include "fishtank/shop/Spend.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"

void EggPurchase::Describe(TypeInfo<EggPurchase>& type) {
    type.Field("rarityToUnlock", &EggPurchase::rarityToUnlock);
    type.Field("coinCost", &EggPurchase::coinCost);
    type.Field("costText", &EggPurchase::costText);
    type.Method("Purchase", &EggPurchase::Purchase);
}

namespace {

void Refuse(const char* title, const char* message) {
    PopupWindowUI::instance->PopupOrQueue(
        {.title = title, .message = message, .confirmButtonText = "Okay!", .popupId = PopupIDs::SingleOption});
    Sound::Play(GameSound::UI_Fail);
}

}  // namespace

void EggPurchase::OnWake() {
    // The label is filled from the same field that Purchase charges, so the two prices agree.
    costText->SetNumber(coinCost);
}

void EggPurchase::Purchase() {
    // Asked before Spend, so a player who owns the whole rarity is turned away without paying.
    if (!CharacterArtLoader::GetRarityHasRemainingCharacter(rarityToUnlock)) {
        Refuse("Failed", "You already own all of the characters of this rarity");
        return;
    }
    if (!Spend(*this, CurrencyTypes::Coins, coinCost, "EggPurchase")) return;

    // Filled in by the pick below, and handed on with the name when the unlock is recorded.
    Egg::Rarity realRarity{};
    const auto name = CharacterArtLoader::GetRandomCharacterToUnlock(rarityToUnlock, realRarity);
    if (!name || name->empty()) {
        Refuse("Unkown error.", "An unknown error occured");
        return;
    }

    // The unlock screen is filled before the switch, so it does not open with the previous
    // character.
    CharacterUnlock::instance->PopulateUnlockedCharacter(*name);
    PanelManager::Instance->DisableScreen(PanelID::MainNav);
    PanelManager::Instance->SwitchToScreen(PanelID::Shop, PanelID::UnlockFish);
    CharacterSelect::AddUnlockedCharacter(*name, realRarity);
    Sound::Play(GameSound::UI_Purchase);
    Sound::Play(GameSound::UI_EggHatch);
}
