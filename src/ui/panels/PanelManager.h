#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/NameList.h"
#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class Panel;

/// Shows and hides the screens below its object, and remembers the way back. Asking for a screen that the scene lacks
/// logs a warning and changes nothing, except that `DisableScreen` raises an error.
class PanelManager : public Component {
public:
    static inline Ref<PanelManager> Instance;

    static void Describe(TypeInfo<PanelManager>& type);

    /// Null when the scene has no such screen.
    Panel* Find(PanelID id) const;

    /// Whether the screen's object is active, as it still is during its off transition.
    bool IsScreenEnabled(PanelID id) const;

    /// Whether the screen is on and not on its way off.
    bool IsScreenStaying(PanelID id) const;

    /// A screen that is on already plays its on transition again.
    void EnableScreen(PanelID id);
    void DisableScreen(PanelID id);
    void SwitchToScreen(PanelID from, PanelID to);
    void TurnOffScreenImmediately(PanelID id);

    void Transition(PanelID id) { EnableScreen(id); }
    void Transition(PanelID id, NameOf<NameKind::AnimatorState> name);

    void EnableOnlyScreen(PanelID id) { EnableOnlyScreens({&id, 1}); }
    void EnableOnlyScreens(std::span<const PanelID> ids);
    void DisableAllScreens(bool turnOffImmediately);

    void SetPanelDisableCallback(PanelID id, std::function<void()> callback);

    /// Runs `action` once, at the end of this frame.
    void CallOnNextFrame(std::function<void()> action);

    /// Does nothing when the screen is on top already.
    void AddScreenToNavHistory(PanelID id);
    std::optional<PanelID> PeekLastScreen() const;

    /// Leaves the screen on top of the history for the one before it, and answers that one. With fewer than two in the
    /// history nothing happens.
    std::optional<PanelID> NavigateBack();

    /// Unwinds the history to `target`, or to the fallback screen when it is not there.
    void ReturnToScreen(PanelID target);

private:
    void OnWake() override;
    void OnStart() override;

    Panel* FindOrWarn(PanelID id) const;

    /// Shown in the order of their ids.
    std::vector<PanelID> initialPanels;
    PanelID FallbackReturnToPanel = PanelID::MainMenu;

    std::array<Ref<Panel>, kPanelCount> panels;
    std::vector<PanelID> navHistory;
};
