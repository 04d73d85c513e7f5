/*
 * Registers the types of menus, page navigation, lists, promotion, small widgets and developer
 * aids. There is one call for each header folder under ui/, so a new type goes into the call of
 * its folder, along with its include.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "ui/developer/DEBUG_PopupRateMe.h"
#include "ui/developer/DebugBuildOnly.h"
#include "ui/developer/DebugLogGameState.h"
#include "ui/developer/Screenshot.h"
#include "ui/lists/ScollShrinkItem.h"
#include "ui/lists/ScrollSnap.h"
#include "ui/lists/ShrinkScrollEdgeItems.h"
#include "ui/menus/BackButton.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/PauseMenu.h"
#include "ui/menus/QuitGame.h"
#include "ui/menus/Settings.h"
#include "ui/menus/UIHandler.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/pages/ScreenScrollerNotifier.h"
#include "ui/pages/SwipePage.h"
#include "ui/pages/TouchGestures.h"
#include "ui/pages/UIMainNav.h"
#include "ui/pages/UIMainNavButton.h"
#include "ui/promotion/CrossPromoPopup.h"
#include "ui/promotion/OpenAppstoreURL.h"
#include "ui/promotion/RateUsNotifier.h"
#include "ui/promotion/RateUsPanel.h"
#include "ui/widgets/Collider2DButton.h"
#include "ui/widgets/Framerate.h"
#include "ui/widgets/ImageCulling.h"
#include "ui/widgets/InvisibleButton.h"
#include "ui/widgets/PressAndHoldButton.h"
#include "ui/widgets/Rotator.h"
#include "ui/widgets/WaterParalax.h"
#include "ui/widgets/iPhoneXCompliance.h"
#include "ui/widgets/iPhoneXVignette.h"

void AddMenuTypes() {
    Types::Add<ScreenScroller, ScreenScrollerNotifier, SwipePage, TouchGestures, UIMainNav, UIMainNavButton>();
    // ScollShrinkItem is spelled this way in its header's name as well, as is WaterParalax below;
    // the lists must use the identifiers exactly as declared.
    Types::Add<ScollShrinkItem, ScrollSnap, ShrinkScrollEdgeItems>();
    Types::Add<BackButton, MainMenu, PauseMenu, QuitGame, Settings, UIHandler>();
    Types::Add<CrossPromoPopup, OpenAppstoreURL, RateUsNotifier, RateUsPanel>();
    Types::Add<Collider2DButton, Framerate, ImageCulling, InvisibleButton, PressAndHoldButton, Rotator, WaterParalax,
               iPhoneXCompliance, iPhoneXVignette>();
    // No build check surrounds this call, so the developer types are registered whatever the
    // debugBuild setting says.
    Types::Add<DEBUG_PopupRateMe, DebugBuildOnly, DebugLogGameState, Screenshot>();
}
