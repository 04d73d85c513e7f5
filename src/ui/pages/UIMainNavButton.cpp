/*
 * A press on another page's button cancels the tank's preview and turns the pager; on the current
 * page's button it looks for a `MainMenu` below the page and starts the game there.
 */
#include "ui/pages/UIMainNavButton.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "fishtank/shop/FishTankUI.h"
#include "ui/menus/MainMenu.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"

void UIMainNavButton::Describe(TypeInfo<UIMainNavButton>& type) {
    type.Field("button", &UIMainNavButton::button);
    type.Field("targetPanelID", &UIMainNavButton::targetPanelID);
    type.Method("SetCurrentPanel", &UIMainNavButton::SetCurrentPanel);
}

void UIMainNavButton::SetCurrentPanel() {
    if (ScreenScroller::Instance->GetCurrentPanel() != targetPanelID) {
        FishTankUI::instance->CancelPreview();
        ScreenScroller::Instance->SetCurrentPanel(targetPanelID);
        return;
    }
    // The tutorial makes every button live again, the current page's too, and only the main menu's starts a run.
    const Panel* page = PanelManager::Instance->Find(targetPanelID);
    auto* menu = page->Owner().FindBelow<MainMenu>();
    // With no menu below the page, or with a transition still playing, the press does nothing.
    if (menu && !page->Transitioning()) menu->StartGame();
}
