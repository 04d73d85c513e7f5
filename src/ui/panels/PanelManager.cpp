/*
 * Keeps the screens in an array indexed by id and passes requests on to each `Panel`, which plays
 * the transition. `OnWake` fills the array and hides the screens; `OnStart` then turns the initial
 * ones on. Control also runs the other way: a screen that turns on calls in here to record itself
 * in `navHistory` and to switch other screens. The history can therefore change inside
 * `EnableScreen`, and both ways back count on that.
 */
#include "ui/panels/PanelManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "ui/panels/Panel.h"

namespace {

// The action is taken by value, so the coroutine's frame owns it across the wait.
Routine CallAtEndOfFrame(std::function<void()> action) {
    co_await Wait::EndOfFrame();
    action();
}

bool Holds(const std::vector<PanelID>& ids, PanelID id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void PanelManager::Describe(TypeInfo<PanelManager>& type) {
    type.Field("initialPanels", &PanelManager::initialPanels);
    type.Field("FallbackReturnToPanel", &PanelManager::FallbackReturnToPanel);

    type.Method("EnableScreen", &PanelManager::EnableScreen);
    type.Method("DisableScreen", &PanelManager::DisableScreen);
    type.Method("EnableOnlyScreen", &PanelManager::EnableOnlyScreen);
    type.Method("NavigateBack", &PanelManager::NavigateBack);
    type.Method("ReturnToScreen", &PanelManager::ReturnToScreen);
    type.Method("AddScreenToNavHistory", &PanelManager::AddScreenToNavHistory);
}

void PanelManager::OnWake() {
    if (Instance) throw Error("Singleton Instance trying to be set multiple times");
    Instance = this;

    for (const auto& panel : Owner().FindAllBelow<Panel>(Search::IncludeInactive)) {
        // Valid ids run from 0 to 17; `at` raises an error for any other.
        Ref<Panel>& slot = panels.at(static_cast<std::size_t>(panel->Id()));
        if (slot) {
            Log::Error("Unable to initialize panels. Multiple panels share same ID: {}, {}", slot->Owner().Name(),
                       panel->Owner().Name());
        }
        slot = panel;
    }
    // This is a separate pass, so that components woken by `Init` can already find every screen.
    for (const auto& panel : panels) {
        if (panel) panel->Init();
    }
}

void PanelManager::OnStart() {
    for (const auto& panel : panels) {
        if (panel && Holds(initialPanels, panel->Id())) panel->PerformDefaultOnTransition();
    }
}

Panel* PanelManager::Find(PanelID id) const {
    const auto slot = static_cast<std::size_t>(id);
    // A negative number becomes a huge index and so gives null as well.
    return slot < panels.size() ? panels[slot].Get() : nullptr;
}

Panel* PanelManager::FindOrWarn(PanelID id) const {
    Panel* panel = Find(id);
    if (!panel) Log::Warning("Unable to transition Panel {}", EnumName(id));
    return panel;
}

bool PanelManager::IsScreenEnabled(PanelID id) const {
    const Panel* panel = Find(id);
    return panel && panel->Owner().IsActive();
}

bool PanelManager::IsScreenStaying(PanelID id) const {
    return IsScreenEnabled(id) && !Find(id)->IsLeaving();
}

void PanelManager::EnableScreen(PanelID id) {
    if (Panel* panel = FindOrWarn(id)) panel->PerformDefaultOnTransition();
}

void PanelManager::DisableScreen(PanelID id) {
    Panel* panel = Find(id);
    if (!panel) throw Error("Panel '{}' not found in the hierarchy", EnumName(id));
    panel->PerformDefaultOffTransition();
}

void PanelManager::SwitchToScreen(PanelID from, PanelID to) {
    DisableScreen(from);
    EnableScreen(to);
}

void PanelManager::TurnOffScreenImmediately(PanelID id) {
    // Without an off transition, `OnPanelDisabled` is not raised and the screens tied to this one
    // stay as they are.
    if (Panel* panel = FindOrWarn(id)) panel->Owner().SetActive(false);
}

void PanelManager::Transition(PanelID id, NameOf<NameKind::AnimatorState> name) {
    if (Panel* panel = FindOrWarn(id)) panel->Transition(name);
}

void PanelManager::EnableOnlyScreens(std::span<const PanelID> ids) {
    // Screens that are already off are included, so their `OnPanelDisabled` is raised too. A
    // wanted screen that is on gets both transitions within this call.
    for (const auto& panel : panels) {
        if (panel) panel->PerformDefaultOffTransition();
    }
    for (const PanelID id : ids) EnableScreen(id);
}

void PanelManager::DisableAllScreens(bool turnOffImmediately) {
    for (const auto& panel : panels) {
        if (!panel || !panel->Owner().IsActive()) continue;
        turnOffImmediately ? panel->Owner().SetActive(false) : panel->PerformDefaultOffTransition();
    }
}

void PanelManager::SetPanelDisableCallback(PanelID id, std::function<void()> callback) {
    if (Panel* panel = FindOrWarn(id)) panel->SetDisableCallback(std::move(callback));
}

void PanelManager::CallOnNextFrame(std::function<void()> action) {
    StartRoutine(CallAtEndOfFrame(std::move(action)));
}

void PanelManager::AddScreenToNavHistory(PanelID id) {
    // Only the top is compared, so a screen can be in the history twice: MainMenu, Shop, MainMenu
    // stays three entries.
    if (PeekLastScreen() != id) navHistory.push_back(id);
}

std::optional<PanelID> PanelManager::PeekLastScreen() const {
    if (navHistory.empty()) return std::nullopt;
    return navHistory.back();
}

std::optional<PanelID> PanelManager::NavigateBack() {
    if (navHistory.size() < 2) return std::nullopt;
    const PanelID current = navHistory.back();
    navHistory.pop_back();
    const PanelID previous = navHistory.back();
    // The previous screen comes off too, because it records itself again as it turns on. MainMenu,
    // Settings, Credits shrinks to MainMenu, and enabling Settings makes it MainMenu, Settings.
    navHistory.pop_back();

    SwitchToScreen(current, previous);
    return previous;
}

void PanelManager::ReturnToScreen(PanelID target) {
    // If the fallback is not in the history either, the loop below empties it.
    if (!Holds(navHistory, target)) target = FallbackReturnToPanel;
    while (!navHistory.empty() && navHistory.back() != target) {
        const PanelID top = navHistory.back();
        navHistory.pop_back();
        // A screen that is already off is skipped, so its `OnPanelDisabled` is not raised again.
        if (IsScreenEnabled(top)) DisableScreen(top);
    }
    // A target found in the history is on top by now, so recording itself adds no second entry.
    EnableScreen(target);
}
