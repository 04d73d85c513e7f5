/*
 * Marking a button stores its index, and on every frame the arrow eases toward the button at that
 * index. Both ways of marking go through `Highlight`, which also sets each button's interactable
 * state and animator. The two notification markers are set at start from the hatchery and the
 * tank; `ClearNotification` can only hide them.
 */
#include "ui/pages/UIMainNav.h"

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/tank/FishTank.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/pages/UIMainNavButton.h"

void UIMainNav::Describe(TypeInfo<UIMainNav>& type) {
    type.Field("mainNavButtons", &UIMainNav::mainNavButtons);
    type.Field("arrowRectTrans", &UIMainNav::arrowRectTrans);
    type.Field("arrowSlideSpeed", &UIMainNav::arrowSlideSpeed);
    type.Field("notificationMarker_Hatch", &UIMainNav::notificationMarker_Hatch);
    type.Field("notificationMarker_Tank", &UIMainNav::notificationMarker_Tank);
    type.Method("SetAllButtonsInteractable", &UIMainNav::SetAllButtonsInteractable);
    type.Method("RefreshCurrentPanel", &UIMainNav::RefreshCurrentPanel);
    type.Method("ClearNotification", &UIMainNav::ClearNotification);
}

template <typename Predicate>
void UIMainNav::Highlight(Predicate isCurrent) {
    bool anyCurrent = false;
    for (size_t i = 0; i < mainNavButtons.size(); ++i) {
        Button& button = *mainNavButtons[i]->button;
        const bool current = isCurrent(*mainNavButtons[i]);
        // With no match the index keeps its old value, so the hidden arrow still follows the
        // button marked last. With several matches the last one wins.
        if (current) currentHighlightIndex = i;
        anyCurrent |= current;
        button.SetInteractable(!current);
        button.Owner().Require<Animator>().SetBool(NavButtonAnimation::Parameter::Selected, current);
    }
    arrowRectTrans->SetActive(anyCurrent);
}

void UIMainNav::SetButtonHighlighted(PanelID id) {
    Highlight([id](const UIMainNavButton& button) { return button.targetPanelID == id; });
    // This must come after `Highlight`, which has just disabled the current button: on the main
    // menu's page a second press has to get through.
    for (const Ref<UIMainNavButton>& entry : mainNavButtons) {
        if (entry->targetPanelID == PanelID::MainMenu) entry->button->SetInteractable(true);
    }
}

// Compares addresses, so a second button for the same page is not marked. The main menu's button
// gets no exception here.
void UIMainNav::SetButtonHighlighted(const UIMainNavButton& button) {
    Highlight([&](const UIMainNavButton& other) { return &other == &button; });
}

void UIMainNav::SetAllButtonsInteractable(bool interactable) {
    for (const Ref<UIMainNavButton>& entry : mainNavButtons) entry->button->SetInteractable(interactable);
}

void UIMainNav::RefreshCurrentPanel() {
    ScreenScroller::Instance->RefreshCurrentPanel();
}

void UIMainNav::ClearNotification(const std::string& name) {
    const std::optional<PanelID> id = EnumNamed<PanelID>(name);
    if (id == PanelID::HatchScreen) notificationMarker_Hatch->SetActive(false);
    if (id == PanelID::FishTank) notificationMarker_Tank->SetActive(false);
}

void UIMainNav::OnWake() {
    Instance = this;
    arrowPos = arrowRectTrans->LocalPosition();
}

void UIMainNav::OnStart() {
    notificationMarker_Hatch->SetActive(HatchingUI::IsEggReadyToHatch());
    notificationMarker_Tank->SetActive(FishTank::instance->IsChestFull());
}

// The arrow and the buttons share the bar as their parent.
void UIMainNav::OnFrame() {
    const float target = mainNavButtons.at(currentHighlightIndex)->Owner().LocalPosition().x;
    // Each step starts from where the arrow is now, so a new target midway causes no jump. At
    // speed 10 a frame of 0.02 s passes 0.2 to the smoothing.
    const float x = Mix(arrowRectTrans->LocalPosition().x, target, SmoothStep(Clock::FrameTime() * arrowSlideSpeed));
    arrowRectTrans->SetLocalPosition({x, arrowPos.y, arrowPos.z});
}
