/*
 * Listens to the game's touch events while enabled and makes a click out of two of them. The touch
 * down sets a flag if it counts for this button, and the touch up uses the flag up and raises
 * OnClick.
 */
#include "ui/widgets/Collider2DButton.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Interface.h"
#include "fishtank/tank/FishTank.h"
#include "run/input/InputHandler.h"

void Collider2DButton::Describe(TypeInfo<Collider2DButton>& type) {
    type.Field("col", &Collider2DButton::col);
    type.Field("interactable", &Collider2DButton::interactable);
    type.Field("shouldIgnoreUI", &Collider2DButton::shouldIgnoreUI);
    type.Field("OnClick", &Collider2DButton::OnClick);
}

bool Collider2DButton::TakesTouchAt(Vec2 screenPoint) const {
    return interactable && Covers(screenPoint) && (shouldIgnoreUI || !Interface::ObjectAt(screenPoint));
}

void Collider2DButton::OnEnable() {
    // The end of a touch goes unheard while the button is disabled, so a flag left from then must
    // not count now.
    touchDown = false;
    InputHandler::onTouchDown.Add(this, &Collider2DButton::OnTouchDown);
    InputHandler::onTouchUp.Add(this, &Collider2DButton::OnTouchUp);
}

void Collider2DButton::OnDisable() {
    InputHandler::onTouchDown.Remove(this, &Collider2DButton::OnTouchDown);
    InputHandler::onTouchUp.Remove(this, &Collider2DButton::OnTouchUp);
}

// A touch that is ignored leaves the one before it as it was.
void Collider2DButton::OnTouchDown() {
    if (TakesTouchAt(InputHandler::GetTouchPos())) touchDown = true;
}

void Collider2DButton::OnTouchUp() {
    // The flag is cleared whatever the outcome. A button made non-interactable during the touch
    // does not click, while the interface is not asked about again.
    if (!std::exchange(touchDown, false) || !interactable || !Covers(InputHandler::GetTouchPos())) return;
    OnClick.Raise();
    Sound::Play(GameSound::UI_Select);
}

bool Collider2DButton::Covers(Vec2 screenPoint) const {
    // Touches are measured through the tank's camera, so the tank must exist before one arrives.
    return col->Contains(FishTank::instance->cam->ScreenToWorld(Vec3(screenPoint)).XY());
}
