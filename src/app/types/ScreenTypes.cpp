/*
 * Registers the types shown over and around a run: panels, popups, the intro, the results, the
 * HUD, localised text, sound and the tutorial. The calls mostly follow the header folders, but
 * small folders share a call and large ones are split over two. The split changes nothing about
 * which types are registered.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "run/intro/IntroSequence.h"
#include "run/intro/WhiteFlash.h"
#include "ui/currency/HUDInvCoins.h"
#include "ui/currency/HUDInvGeneric.h"
#include "ui/hud/FrenzyStrip.h"
#include "ui/hud/FrenzyUI.h"
#include "ui/hud/GetGameTime.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PointsPopupNotifier.h"
#include "ui/hud/PointsPopupPool.h"
#include "ui/hud/WarningIconManager.h"
#include "ui/hud/WarningIconNotifier.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/LocNotifier.h"
#include "ui/localisation/LocalisedImageSwitch.h"
#include "ui/localisation/LocalisedURLOpener.h"
#include "ui/localisation/UILocTextLabel.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/PanelNotifier.h"
#include "ui/panels/PanelSwitchNotifier.h"
#include "ui/panels/ScreenCover.h"
#include "ui/panels/TriggerScreenCover.h"
#include "ui/popups/InfoButton.h"
#include "ui/popups/PopupWindowContainer.h"
#include "ui/popups/PopupWindowNotifier.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/popups/SpookyPopupNotifier.h"
#include "ui/results/EOR_UI.h"
#include "ui/sound/AnimationResponder.h"
#include "ui/sound/AudioUtil.h"
#include "ui/sound/MuteButtons.h"
#include "ui/sound/OnEnableAudio.h"
#include "ui/sound/PlayUIAudio.h"
#include "ui/tutorial/FTUEDisableMainNav.h"
#include "ui/tutorial/FTUEManager.h"
#include "ui/tutorial/FTUENotifier.h"
#include "ui/tutorial/SetEORButtonsEnabled.h"
#include "ui/tutorial/StickToOtherTransformsPosition.h"
#include "ui/tutorial/UI_FTUEHighlight.h"
#include "ui/tutorial/UI_FTUEMapButton.h"
#include "ui/tutorial/UI_FTUEScreen.h"

void AddScreenTypes() {
    Types::Add<Panel, PanelManager, PanelNotifier, PanelSwitchNotifier, ScreenCover, TriggerScreenCover>();
    Types::Add<PopupWindowUI, PopupWindowContainer, PopupWindowNotifier, InfoButton, SpookyPopupNotifier>();
    // Three folders share this call: run/intro, ui/results and ui/currency. The first lies outside
    // ui/, yet its two types are registered here and not in AddRunTypes.
    Types::Add<IntroSequence, WhiteFlash, EOR_UI, HUDInvCoins, HUDInvGeneric>();
    // The types of ui/hud take up this call and the next, so look in both before adding one.
    Types::Add<HUD, HealthBar, GetGameTime, FrenzyUI, FrenzyStrip>();
    Types::Add<PointsPopupPool, PointsPopupNotifier, WarningIconManager, WarningIconNotifier>();
    Types::Add<LocManager, LocNotifier, UILocTextLabel, LocalisedURLOpener, LocalisedImageSwitch>();
    Types::Add<MuteButtons, AudioUtil, OnEnableAudio, PlayUIAudio, AnimationResponder>();
    // The tutorial folder is also split in two, here and in the call below; SetEORButtonsEnabled
    // belongs to it, although EOR_UI is registered with the results above.
    Types::Add<FTUEManager, FTUENotifier, FTUEDisableMainNav, SetEORButtonsEnabled>();
    Types::Add<UI_FTUEScreen, UI_FTUEMapButton, UI_FTUEHighlight, StickToOtherTransformsPosition>();
}
