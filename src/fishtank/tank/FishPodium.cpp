/*
 * Shows one egg on a podium and opens the hatch screen on it when clicked. The podium keeps only
 * the egg's number and looks the egg up in FishTank at each click, so it holds no pointer into a
 * list that grows and shrinks. The models stay in place throughout, and Init, Hold and Release
 * switch them by animation state alone.
 */
#include "fishtank/tank/FishPodium.h"

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/base/UndoKeep.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "fishtank/eggs/HatchingUI.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/tank/FishTank.h"
#include "fishtank/tank/TankStage.h"
#include "services/time/TimeValidator.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/FTUEManager.h"

void FishPodium::Describe(TypeInfo<FishPodium>& type) {
    type.Field("eggLocator", &FishPodium::eggLocator);
    type.Method("OnClick", &FishPodium::OnClick);
}

namespace {

constexpr EggAnimation::State kOffState = EggAnimation::State::ANM_EggOff;

/// The tutorial backdates the first fish by this much, so that the chest has something in it.
constexpr int kGiftMinutes = 100;

}  // namespace

void FishPodium::Init(TankStage& _stage) {
    stage = _stage;
    // The models are copied once, however often a stage sets the podium up. The templates must
    // stand in order of rarity, since Play uses the rarity as an index into the animators.
    if (!initialized) {
        initialized = true;
        for (const Ref<SceneObject>& eggTemplate : FishTank::instance->eggTemplates) {
            SceneObject& model = Scene::Copy(*eggTemplate, {.parent = eggLocator.Get()});
            model.SetLocalPosition({});
            EggAnimator.emplace_back(model.Require<Animator>());
        }
    }
    if (!Owner().IsActiveInScene()) return;
    for (const Ref<Animator>& animator : EggAnimator) animator->Play(kOffState);
}

void FishPodium::Hold(const Egg& egg, EggAnimation::State state) {
    // On an active podium a rarity without a model throws here, before eggID has changed.
    Play(egg.eggRarity, state);
    Undo::Keep(*this, eggID);
    eggID = egg.ID;
}

void FishPodium::Release(const Egg& egg) {
    Play(egg.eggRarity, kOffState);
    Undo::Keep(*this, eggID);
    eggID = kNoEgg;
}

void FishPodium::Play(Egg::Rarity rarity, EggAnimation::State state) {
    // An inactive podium plays nothing, but Hold and Release still update its egg number.
    if (Owner().IsActiveInScene()) EggAnimator.at(static_cast<std::size_t>(rarity))->Play(state);
}

void FishPodium::OnClick(CameraPositions position) {
    FishTank& tank = *FishTank::instance;
    PanelManager& screens = *PanelManager::Instance;
    const Egg* egg = tank.GetEggByID(eggID);
    // An empty podium holds -1 and PlaceEgg numbers eggs from 0, so the lookup finds nothing. A
    // click while the hatch screen is already open is ignored too.
    if (!egg || screens.IsScreenEnabled(PanelID::HatchScreen)) return;

    // The podiums can be seen from other pages too, and the hatch screen takes the egg page's place.
    ScreenScroller& pager = *ScreenScroller::Instance;
    if (pager.GetCurrentPanel() != PanelID::Egg) pager.SetCurrentPanel(PanelID::Egg);

    HatchingUI::instance->Init(egg);
    screens.SwitchToScreen(PanelID::Egg, PanelID::HatchScreen);
    screens.DisableScreen(PanelID::MainNav);
    tank.SetFishtankCamera(position);

    if (FTUEManager::instance->CompleteFTUEScreenIfNecessary()) {
        const DateTime now = TimeValidator::Instance().GetRealTime();
        if (auto* fish = tank.GetTankFish(0)) {
            fish->ForceLastCollectionTime(now - TimeSpan::FromMinutes(kGiftMinutes));
            // ForceLastCollectionTime leaves saving to its caller.
            fish->SaveFishState();
        }
    }
}
