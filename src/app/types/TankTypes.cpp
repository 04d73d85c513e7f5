/*
 * Registers the types of the fish tank, its treasure chest and its eggs, plus a few from the
 * services folders.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/chest/TreasureChestNotifier.h"
#include "fishtank/eggs/EggPurchase.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/eggs/UIEggScreen.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/tank/CameraLocator.h"
#include "fishtank/tank/FishPodium.h"
#include "fishtank/tank/FishTank.h"
#include "fishtank/tank/TankStage.h"
#include "fishtank/tank/TriggerFishtankCamera.h"
#include "services/achievements/Leaderboards.h"
#include "services/achievements/Region.h"
#include "services/time/TimeValidator.h"

void AddTankTypes() {
    Types::Add<FishTank, TankStage, FishPodium, CameraLocator, TriggerFishtankCamera, FishTankSwimmingFish>();
    Types::Add<TreasureChest, TreasureChestNotifier>();
    Types::Add<UIEggScreen, HatchingUI, EggPurchase>();
    // These come from headers under services/, but are registered here and not in AddServiceTypes.
    // TimeServers has no header of its own name.
    Types::Add<TimeServers, Leaderboards, Region>();
}
