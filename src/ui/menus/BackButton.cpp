/*
 * Turns the release of the Escape key into a click on the button, as long as the button responds,
 * no FTUE panel is in the way and the cooldown has run out.
 */
#include "ui/menus/BackButton.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "ui/panels/Panel.h"
#include "ui/tutorial/FTUEManager.h"

void BackButton::Describe(TypeInfo<BackButton>& type) {
    type.Field("cooldownDuration", &BackButton::cooldownDuration);
    type.Field("willWorkDuringFTUE", &BackButton::willWorkDuringFTUE);
}

void BackButton::OnWake() {
    button = Owner().Find<Button>();
    // OnFrame uses the button without a null check, so the component must not run without one.
    if (!button) SetEnabled(false);
}

void BackButton::OnEnable() {
    onEnableTime = Clock::Now();
    if (!willWorkDuringFTUE && FTUEManager::instance) ftuePanel = FTUEManager::instance->Owner().Find<Panel>();
}

void BackButton::OnFrame() {
    if (!Input::KeyWentUp(Key::Escape) || !button->Responds()) return;
    if (ftuePanel && ftuePanel->IsVisible()) return;
    // With the default of 0.25, a button enabled at 10.0 ignores a release at 10.2 and takes one
    // at 10.4.
    if (Clock::Now() - onEnableTime > cooldownDuration) button->Click();
}
