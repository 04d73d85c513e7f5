/*
 * Ties the popup queue to the Popups screen of the PanelManager, which also answers whether a
 * popup is showing.
 */
#include "ui/popups/PopupWindowUI.h"

#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowContainer.h"

void PopupWindowUI::OnStart() {
    // Requests made while the window closes only wait in the queue; this callback is what brings
    // them up afterwards.
    PanelManager::Instance->SetPanelDisableCallback(PopupPanelId, [this] { PanelTransitionCallback(); });
}

bool PopupWindowUI::IsShowing() const {
    return PanelManager::Instance->IsScreenEnabled(PopupPanelId);
}

void PopupWindowUI::Show() {
    PanelManager::Instance->EnableScreen(PopupPanelId);
}

void PopupWindowUI::Hide() {
    PanelManager::Instance->DisableScreen(PopupPanelId);
}

PopupWindowContainer* PopupWindowUI::ShowContainer(PopupIDs id) {
    // Inactive containers are included because all layouts but the shown one are switched off. The
    // list is kept for later calls.
    if (popups.empty()) popups = Owner().FindAllBelow<PopupWindowContainer>(Search::IncludeInactive);

    PopupWindowContainer* shown = nullptr;
    for (const auto& container : popups) {
        const bool matches = container->PopupId() == id;
        // The loop goes on past a match so that every other layout is switched off.
        container->Owner().SetActive(matches);
        if (matches) shown = container.Get();
    }
    return shown;
}

void PopupWindowUI::PanelTransitionCallback() {
    // A request made since the window went away has opened it again, and must not be pushed aside.
    if (!IsShowing()) TryShowNext();
}
