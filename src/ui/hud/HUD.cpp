/*
 * Keeps an experience total fed by the player's event and turns it into a bar fill on each frame.
 * The bar has a level of its own that climbs toward the total, while the form icons are switched
 * from outside by index. The game's reset event puts the bar back to its start.
 */
#include "ui/hud/HUD.h"

#include <fmt/core.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void HUD::Describe(TypeInfo<HUD>& type) {
    type.Field("expSlider", &HUD::expSlider);
    type.Field("fishTransform", &HUD::fishTransform);
    type.Field("fishEatenText", &HUD::fishEatenText);
    type.Field("vignette", &HUD::vignette);
    type.Field("pauseButton", &HUD::pauseButton);

    type.Method("Pause", &HUD::Pause);
}

void HUD::OnEnable() {
    // The screen is woken once before the tutorial is.
    const auto& tutorial = FTUEManager::instance;
    // Without a tutorial this is false, so the button stays hidden. The test runs again at the
    // next enabling, not in between.
    pauseButton->SetActive(tutorial && tutorial->HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton));
}

void HUD::OnStart() {
    Player::onEXPAdded.Add(this, &HUD::addXP);
    GameController::ResetGame.Add(this, &HUD::ResetXPBar);
}

void HUD::OnFrame() {
    const Curve& totalAt = Player::instance->ExperienceCurve();
    // With curve totals of 0, 100 and 250, an experience of 120 gives 1.2 at level 0. The level
    // then becomes 1, and the next frame gives (120 - 100) / 150, about 0.13.
    expProgression = Ratio(experience - totalAt(level), totalAt(level + 1) - totalAt(level));
    if (expProgression >= 1) ++level;
    expSlider->SetFillAmount(expProgression);
}

// The old icons must go at once: the loop waits on the child count, and the child index has to
// equal the level index for UpdateFishIcon.
void HUD::UpdateFishIcons(const CharacterArt& art) {
    while (fishTransform->ChildCount() > 0) fishTransform->Children().back()->DestroyNow();

    for (int index = 0; index < art.LevelCount(); ++index) {
        SceneObject& icon = art.CopyBody(index, *fishTransform, 1);
        icon.SetActive(false);
        icon.SetName(fmt::format("Art Level - {}", index));
    }
}

void HUD::UpdateFishIcon(int oldLevel, int newLevel) {
    if (oldLevel < fishTransform->ChildCount()) fishTransform->Child(oldLevel).SetActive(false);
    if (newLevel < fishTransform->ChildCount()) fishTransform->Child(newLevel).SetActive(true);
}

void HUD::ToggleFrenzy(bool on) {
    vignette->SetActive(on);
}

void HUD::Pause() {
    // The button outlasts the fish by a frame, and a popup may be holding the run.
    if (GameController::CurrentState() != GameStates::Game) return;
    // From here a second press stops at the check above.
    GameController::SetCurrentState(GameStates::Pause);
    PanelManager::Instance->SwitchToScreen(PanelID::Game, PanelID::Pause);
}

// The level and the experience have to fall together, since a level left high would make the
// progress negative.
void HUD::ResetXPBar() {
    fishEaten = 0;
    level = 0;
    experience = 0;
    expProgression = 0;
    expSlider->SetFillAmount(0);
    fishEatenText->SetText("0");
}
