/*
 * Runs a screen's on and off transitions. `Transition` first applies the side effects through
 * `TurnOn` or `TurnOff`, then restarts the animator state. The animation's end comes back by name
 * to `TransitionComplete` or `DisablePanel`, so these private methods have to be registered. Other
 * screens are reached through `PanelManager`, whose `OnWake` calls `Init` before its `OnStart`
 * shows the first screens.
 */
#include "ui/panels/Panel.h"

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/PanelManager.h"

void Panel::Describe(TypeInfo<Panel>& type) {
    type.Field("id", &Panel::id);
    type.Field("anim", &Panel::anim);
    type.Field("canvasGroup", &Panel::canvasGroup);
    type.Field("callAwakeOnStartup", &Panel::callAwakeOnStartup);
    type.Field("addToNavigationHistory", &Panel::addToNavigationHistory);
    type.Field("defaultOnTransition", &Panel::defaultOnTransition);
    type.Field("defaultOffTransition", &Panel::defaultOffTransition);
    type.Field("enableObjectsOnEnable", &Panel::enableObjectsOnEnable);
    type.Field("otherPanelsToShow", &Panel::otherPanelsToShow);
    type.Field("otherPanelsToNotShow", &Panel::otherPanelsToNotShow);
    type.Field("otherPanelsToDisableWithThis", &Panel::otherPanelsToDisableWithThis);
    type.Field("OnPanelEnabled", &Panel::OnPanelEnabled);
    type.Field("OnPanelDisabled", &Panel::OnPanelDisabled);

    type.Method("Transition", [](Panel& self, const AnimationName& name) { self.Transition(name); });
    type.Method("PerformDefaultOnTransition", &Panel::PerformDefaultOnTransition);
    type.Method("PerformDefaultOffTransition", &Panel::PerformDefaultOffTransition);
    type.Method("NavigateBack", &Panel::NavigateBack);
    type.Method("ReturnToScreen", &Panel::ReturnToScreen);
    type.Method("TransitionComplete", &Panel::TransitionComplete);
    type.Method("DisablePanel", &Panel::DisablePanel);
    type.Method("OnStartupComplete", &Panel::OnStartupComplete);
}

void Panel::NavigateBack() {
    PanelManager::Instance->NavigateBack();
}

void Panel::ReturnToScreen(PanelID target) {
    PanelManager::Instance->ReturnToScreen(target);
}

Panel& Panel::Containing(const SceneObject& object) {
    Panel* panel = object.FindAbove<Panel>();
    if (!panel) throw Error("Can't find Panel component anywhere above '{}' in the hierarchy", object.Name());
    return *panel;
}

void Panel::Init() {
    RequireAnimator();
    startupComplete = false;
    if (!canvasGroup) canvasGroup = Owner().Find<CanvasGroup>();
    if (!canvasGroup) throw Error("Could not find Canvas Group component on '{}'", Owner().Name());
    HideCanvasGroup();

    // Switching on and straight off again wakes the components and leaves the screen off. It also
    // runs `OnEnable`, so the objects in `enableObjectsOnEnable` are switched on.
    if (callAwakeOnStartup) {
        Owner().SetActive(true);
        Owner().SetActive(false);
    }
    // A blank name may have replaced the default, and `Transition` tells off from on by this text.
    if (Strings::IsBlank(defaultOnTransition.name)) defaultOnTransition = DefaultTransition(true);
    if (Strings::IsBlank(defaultOffTransition.name)) defaultOffTransition = DefaultTransition(false);
}

AnimationName Panel::DefaultTransition(bool on) {
    return {std::string(EnumName(on ? ScreenAnimation::State::On : ScreenAnimation::State::Off))};
}

void Panel::Transition(NameOf<NameKind::AnimatorState> name) {
    RequireAnimator();
    // A startup event that arrives after this must not hide the screen; `OnStartupComplete` checks
    // the flag.
    startupComplete = true;

    const bool off = name.Text() == defaultOffTransition.name;
    off ? TurnOff() : TurnOn();
    // Turning off a screen that is already off still raises `OnPanelDisabled`, but there is
    // nothing to animate. `leaving` must not be set then, since no deactivation would follow to
    // clear it.
    if (!Owner().IsActive()) return;

    anim->Restart(name);
    transitioning = true;
    leaving = off;

    // The animation says so only later in the frame, after the back key has had its turn.
    if (off && canvasGroup) canvasGroup->SetInteractable(false);
}

bool Panel::IsVisible() const {
    return canvasGroup && canvasGroup->Alpha() > 0;
}

void Panel::OnEnable() {
    for (const auto& object : enableObjectsOnEnable) object->SetActive(true);
}

void Panel::OnDisable() {
    // An object switched off in mid-transition may get no closing event from its animation, so the
    // flags are cleared here.
    transitioning = false;
    leaving = false;

    // A manager that is going away with the scene has no frame left to call in.
    const auto& manager = PanelManager::Instance;
    // The callback is passed as a copy, so it stays set for later deactivations.
    if (disableCallback && manager && manager->IsActiveAndEnabled()) manager->CallOnNextFrame(disableCallback);
}

void Panel::RequireAnimator() {
    if (!anim) anim = Owner().Find<Animator>();
    if (!anim) throw Error("Could not find Animator component on '{}'", Owner().Name());
}

void Panel::TurnOn() {
    PanelManager& manager = *PanelManager::Instance;
    Owner().SetActive(true);
    // Recorded before the companions are shown, so one that records itself too lands above this
    // screen in the history.
    if (addToNavigationHistory) manager.AddScreenToNavHistory(id);
    for (const PanelID other : otherPanelsToShow) {
        if (!manager.IsScreenStaying(other)) manager.EnableScreen(other);
    }
    // These must exist in the scene, as `DisableScreen` raises an error for a missing one; a
    // missing screen to show only logs a warning.
    for (const PanelID other : otherPanelsToNotShow) manager.DisableScreen(other);
    OnPanelEnabled.Raise();
}

void Panel::TurnOff() {
    for (const PanelID other : otherPanelsToDisableWithThis) PanelManager::Instance->DisableScreen(other);
    OnPanelDisabled.Raise();
}

void Panel::HideCanvasGroup() {
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRays(false);
    transitioning = false;
}

void Panel::DisablePanel() {
    HideCanvasGroup();
    Owner().SetActive(false);
}

void Panel::OnStartupComplete() {
    // `exchange` answers the old value and sets the flag. The first call after `Init` gets false
    // and hides the screen; a second call, or one after a transition, gets true and does nothing.
    if (!std::exchange(startupComplete, true)) DisablePanel();
}
