/*
 * Puts one newly unlocked character on show and leads the player away from it again.
 * PopulateUnlockedCharacter fills the screen and remembers the ID that UseCharacterNow later hands
 * to CharacterSelect, so it has to run first. ClaimCharacter and UseCharacterNow both empty the
 * container and start the delayed rating prompt.
 */
#include "fishtank/collection/CharacterUnlock.h"

#include <array>

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Label.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/collection/Showcase.h"
#include "fishtank/tank/FishTank.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/promotion/RateUsPanel.h"

void CharacterUnlock::Describe(TypeInfo<CharacterUnlock>& type) {
    type.Field("characterContainer", &CharacterUnlock::characterContainer);
    type.Field("charScale", &CharacterUnlock::charScale);
    type.Field("nameField", &CharacterUnlock::nameField);
    type.Field("rarityBackgrounds", &CharacterUnlock::rarityBackgrounds);
    type.Field("rarityEggs", &CharacterUnlock::rarityEggs);
    type.Field("rarityLabels", &CharacterUnlock::rarityLabels);
    type.Method("ClaimCharacter", &CharacterUnlock::ClaimCharacter);
    type.Method("UseCharacterNow", &CharacterUnlock::UseCharacterNow);
}

namespace {

/// Seconds from leaving the screen to asking for a rating. The prompt itself shows only once.
constexpr float kRatePromptDelay = 2;

}  // namespace

void CharacterUnlock::OnWake() {
    instance = this;
    Showcase::Clear(*characterContainer);
}

// The lookup comes before any write, so an unknown ID leaves the previous character and its ID
// standing.
void CharacterUnlock::PopulateUnlockedCharacter(std::string_view charID) {
    CharacterLoaderScriptable* character = CharacterArtLoader::GetArtObj(charID);
    if (!character) return;
    currentCharacterID = charID;
    currentCharArt = character;
    nameField->SetText(character->name);
    // This adds a model without removing an earlier one; the container relies on having been
    // cleared on waking or on leaving.
    Showcase::AddModel(*character, *characterContainer, charScale);
    // The three lists share one index: Epic has the value 2, so the third entry of each list is
    // switched on.
    for (const auto* byRarity : {&rarityLabels, &rarityBackgrounds, &rarityEggs}) {
        Showcase::ShowOnly(*byRarity, static_cast<int>(character->characterRarity));
    }
}

void CharacterUnlock::ClaimCharacter() {
    Showcase::Clear(*characterContainer);
    PanelManager& panels = *PanelManager::Instance;
    const std::optional<PanelID> back = panels.NavigateBack();
    // Both ways into this screen, the hatch and the purchase, switched the navigation bar off.
    panels.EnableScreen(PanelID::MainNav);

    // After a hatch, the way back leads to the hatch screen of an egg that is gone.
    if (back != PanelID::MainMenu && back != PanelID::Shop) {
        // An empty `back` differs from both pages too, so a player with no way back also lands on
        // the egg page.
        panels.EnableOnlyScreens(std::array{PanelID::Egg, PanelID::MainNav});
        FishTank::instance->SetFishtankCamera(CameraPositions::Eggs);
        ScreenScroller::Instance->SetCurrentPanel(PanelID::Egg);
    }
    CallLater(&CharacterUnlock::ShowRateUsPanel, kRatePromptDelay);
}

void CharacterUnlock::UseCharacterNow() {
    Showcase::Clear(*characterContainer);
    CharacterSelect::instance->SelectCharacter(currentCharacterID);
    CallLater(&CharacterUnlock::ShowRateUsPanel, kRatePromptDelay);
}

// ShouldShow is asked when the delay is over, so the answer fits that moment and not the moment of
// leaving.
void CharacterUnlock::ShowRateUsPanel() {
    if (RateUsPanel::instance->ShouldShow()) PopupWindowUI::instance->PopupOrQueue(PopupIDs::RateUsEnjoy);
}
