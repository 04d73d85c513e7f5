#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "ui/panels/PanelID.h"

class Animator;
class CanvasGroup;

/// The root of a screen, which comes and goes by the states of its animator.
///
/// An on state makes the canvas group visible and ends with the event "TransitionComplete"; the off state ends with
/// "DisablePanel".
class Panel : public Component {
public:
    static void Describe(TypeInfo<Panel>& type);

    /// The screen that `object` is part of; raises an error when there is none.
    static Panel& Containing(const SceneObject& object);

    PanelID Id() const { return id; }

    /// Hides the screen, for the manager as it wakes.
    void Init();

    /// Plays a state from its start. Any but the default off transition counts as turning the screen on.
    void Transition(NameOf<NameKind::AnimatorState> name);
    void PerformDefaultOnTransition() { Transition(defaultOnTransition); }
    void PerformDefaultOffTransition() { Transition(defaultOffTransition); }
    void NavigateBack();
    void ReturnToScreen(PanelID target);

    bool Transitioning() const { return transitioning; }
    bool IsVisible() const;

    /// Whether it is playing its off transition.
    bool IsLeaving() const { return leaving; }

    /// `callback` runs at the end of every frame in which the screen's object was deactivated.
    void SetDisableCallback(std::function<void()> callback) { disableCallback = std::move(callback); }

private:
    static AnimationName DefaultTransition(bool on);
    void OnEnable() override;
    void OnDisable() override;

    void RequireAnimator();
    void TurnOn();
    void TurnOff();
    void HideCanvasGroup();

    void TransitionComplete() { transitioning = false; }
    void DisablePanel();
    void OnStartupComplete();

    PanelID id = PanelID::MainMenu;
    Ref<Animator> anim;
    Ref<CanvasGroup> canvasGroup;

    /// Wakes the screen's components with the manager, so that they can be reached before it is first shown.
    bool callAwakeOnStartup = false;
    bool addToNavigationHistory = true;
    AnimationName defaultOnTransition = DefaultTransition(true);
    AnimationName defaultOffTransition = DefaultTransition(false);

    std::vector<Ref<SceneObject>> enableObjectsOnEnable;
    std::vector<PanelID> otherPanelsToShow;
    std::vector<PanelID> otherPanelsToNotShow;
    std::vector<PanelID> otherPanelsToDisableWithThis;
    WiredEvent OnPanelEnabled;
    WiredEvent OnPanelDisabled;

    bool transitioning = false;
    bool leaving = false;
    bool startupComplete = false;
    std::function<void()> disableCallback;
};
