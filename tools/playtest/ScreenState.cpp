/*
 * Tells which panels, popup and tutorial step are up, by asking the managers that own them. Any of
 * these may be absent in the current scene, so each is tested first, and its absence gives an
 * empty list or null instead of an error.
 */
#include "playtest/ScreenState.h"

#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/UI_FTUEScreen.h"

Json DescribeScreens() {
    Json names = Json::array();
    for (const EnumEntry& id : EnumEntries<PanelID>()) {
        const auto& manager = PanelManager::Instance;
        if (manager && manager->IsScreenEnabled(static_cast<PanelID>(id.value))) names.push_back(id.name);
    }
    return names;
}

Json DescribePopup() {
    // A missing window and a window without a current layout both end as null.
    const auto layout = PopupWindowUI::instance ? PopupWindowUI::instance->CurrentLayout() : std::nullopt;
    return layout ? Json(EnumName(*layout)) : Json();
}

Json DescribeTutorial() {
    const UI_FTUEScreen* screen = FTUEManager::instance ? FTUEManager::instance->CurrentScreen() : nullptr;
    if (!screen) return nullptr;

    // Both keys start as null, so a reader finds them even when there is no button or arrow.
    Json tutorial{{"key", screen->ScreenKey()}, {"focus", nullptr}, {"arrow", nullptr}};
    if (const auto button = screen->ButtonToFocusOn(); button != FTUEManager::FTUEButtons::None) {
        tutorial["focus"] = ScreenshotRect(FTUEManager::instance->GetHighlightLocatorForButton(button).ScreenRect());
    }
    // The arrow that the tutorial sets beside the button, or one that the screen holds of its own; a turned arrow
    // answers the box around it.
    for (const Ref<Image>& image : screen->Owner().FindAllBelow<Image>()) {
        const Sprite* sprite = image->GetSprite();
        // The arrow is known by its sprite's path, and an image may have no sprite. If several
        // match, the last one found is kept.
        if (sprite && sprite->ResourcePath() == "ui/icon/arrow") {
            tutorial["arrow"] = ScreenshotRect(image->Owner().Require<AnchoredRect>().ScreenRect());
        }
    }
    return tutorial;
}
