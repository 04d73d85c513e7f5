/*
 * Runs the tank: it restores the saved level and eggs, spawns a fish for each unlocked character,
 * decides which stage shows and glides the camera. Init does the loading once, from OnStart or
 * earlier if the egg count is asked for, and the rest relies on it. Podiums, chest and egg
 * capacity go by GetCurrentTankStage, so a new level or skin takes full effect through Toggle.
 * Changes to the level and the eggs are kept for undoing first and then written by SaveTank.
 */
#include "fishtank/tank/FishTank.h"

#include <algorithm>

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/UndoKeep.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/eggs/UIEggScreen.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/shop/FishTankUI.h"
#include "fishtank/tank/CameraLocator.h"
#include "fishtank/tank/TankStage.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "services/time/TimeValidator.h"
#include "state/Inventory.h"
#include "state/StaticStrings.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/tutorial/FTUEManager.h"

void FishTank::Describe(TypeInfo<FishTank>& type) {
    type.Field("tankLevels", &FishTank::tankLevels);
    type.Field("tankSkins", &FishTank::tankSkins);
    type.Field("eggTemplates", &FishTank::eggTemplates);
    type.Field("cameraTrans", &FishTank::cameraTrans);
    type.Field("cam", &FishTank::cam);
    type.Field("fishContainer", &FishTank::fishContainer);
    type.Field("cameraLocatorContainer", &FishTank::cameraLocatorContainer);
    type.Field("swimmingRect", &FishTank::swimmingRect);
    type.Field("preFTUECoins", &FishTank::preFTUECoins);
    type.Field("minFishScale", &FishTank::minFishScale);
    type.Field("maxFishScale", &FishTank::maxFishScale);
    type.Field("adCrab", &FishTank::adCrab);
    type.Field("adCrabCollider", &FishTank::adCrabCollider);
    type.Field("coinsFromAdCrab", &FishTank::coinsFromAdCrab);
    type.Method("Toggle", &FishTank::Toggle);
    type.Method("SetFishtankCamera", &FishTank::SetFishtankCamera);
    type.Method("CollectCoins", &FishTank::CollectCoins);
    type.Method("CollectAdCrab", &FishTank::CollectAdCrab);
}

namespace {

constexpr int kLargerFoodStoreLevel = 3;

/// The item at `index`, or null when there is none.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

}  // namespace

// Life cycle

// The stage of a level past the last is the last one's, and the tutorial's is the first.
void FishTank::OnLoaded() {
    // GetCurrentTankStage takes the last entry and dereferences whichever it picks, without a
    // check of its own, so an empty list or a null entry has to be stopped here.
    if (tankLevels.empty() || std::ranges::any_of(tankLevels, [](const Ref<TankStage>& stage) { return !stage; })) {
        throw Error("tankLevels must name a stage for each level, and at least one");
    }
}

void FishTank::OnWake() {
    instance = this;
    cameraPos = cameraTrans->Position();
    // A slot for each locator found; a spot whose number is past them all has no slot.
    const auto locators = cameraLocatorContainer->FindAllBelow<CameraLocator>(Search::IncludeInactive);
    cameraLocators.assign(locators.size(), nullptr);
    // When two locators share a number, the later one takes the slot.
    for (const Ref<CameraLocator>& locator : locators) {
        const auto slot = static_cast<std::size_t>(locator->positionID);
        if (slot < cameraLocators.size()) cameraLocators[slot] = locator;
    }
    // MainMenu has the number 6, so the scene needs at least seven locators, one of them for this
    // spot, or TargetLocator throws here.
    SetFishtankCamera(CameraPositions::MainMenu);
}

// The order matters: the level and the eggs are loaded first, because the stage is chosen by the
// one and filled with the other. The flag is set near the end, so if a step throws, OnQuit still
// counts the tank as unread and leaves the save alone.
void FishTank::Init() {
    if (initialized) return;
    LoadTank();
    // Comes before the fish are spawned, since they start at this centre and swim in this
    // rectangle. It must run only once, as the new centre is built from the rectangle's present
    // minimum.
    swimmingRect.SetCentre(Owner().Position().XY() + swimmingRect.Min());
    SpawnAllUnlockedFish();
    GetCurrentTankStage().Init(activeHatchingEggs);
    GetCurrentTankStage().Chest().Init();
    if (!Preferences::HasKey(StaticStrings::adCrabTime)) StoreAdCrabTime();
    initialized = true;

    // Only now are there fish to count the coin rate from.
    if (FishTankUI::instance) FishTankUI::instance->RefreshUI();
}

void FishTank::OnStart() {
    // FitsTutorial counts fish and eggs, so they have to be loaded before it is asked.
    Init();
    if (FTUEManager::instance->IsFTUECompleted() || FitsTutorial()) return;
    Log::Warning("The stored tank does not fit the unfinished tutorial; skipping the tutorial");
    FTUEManager::instance->SkipAll();
}

// Only a damaged save fails this. The tutorial would then point for good at a podium or an egg that is not there.
bool FishTank::FitsTutorial() const {
    const FTUEManager& tutorial = *FTUEManager::instance;
    const bool claimed = tutorial.HasScreenAlreadyBeenShown(FTUEScreens::kClaimEgg);
    const bool hatched = tutorial.HasScreenAlreadyBeenShown(FTUEScreens::kTapHatchButton);
    // A level with another stage, or a skin that is equipped or previewed, does not fit the
    // tutorial either.
    if (&GetCurrentTankStage() != tankLevels.front().Get()) return false;
    // Once the first egg has hatched there may be up to two fish. Before that there must be
    // exactly one, and the eggs must agree with the claim: unclaimed needs an empty list, claimed
    // needs at least one egg.
    return hatched ? tankFishList.size() <= 2 : tankFishList.size() == 1 && activeHatchingEggs.empty() != claimed;
}

void FishTank::OnQuit() {
    // A tank that never read its save must not write an empty one over it.
    if (!initialized) return;
    SaveTank();
    // The tank's own save holds only the level and the eggs, so each fish writes its own record.
    for (const auto& fish : tankFishList) fish->SaveFishState();
}

// The camera

void FishTank::SetFishtankCamera(CameraPositions position) {
    if (position == CameraPositions::Fishtank)
        FTUEManager::instance->ShowScreenIfNecessary(FTUEScreens::kGenerateCoins);
    if (position == CameraPositions::Feed) FTUEManager::instance->ShowScreenIfNecessary(FTUEScreens::kFeedFish);

    // TargetLocator reads this field, so it is set first. The camera does not jump: only the
    // target changes here, and OnFrame closes the distance.
    currentCameraPosID = position;
    cameraTargetPos = TargetLocator().Owner().Position();
}

CameraLocator& FishTank::TargetLocator() const {
    const auto slot = static_cast<std::size_t>(currentCameraPosID);
    if (slot >= cameraLocators.size() || !cameraLocators[slot]) {
        throw ContentError("the tank has no camera spot {}", EnumName(currentCameraPosID));
    }
    return *cameraLocators[slot];
}

// The camera keeps pace with the pages.
void FishTank::OnFrame() {
    // Each frame covers a share of the distance that is left, so the glide slows as it nears the
    // spot. Only x and y move; the depth is taken from the camera itself.
    const float blend = SmoothStep(Clock::FrameTime() * ScreenScroller::Instance->ScrollSpeed());
    cam->SetSize(Mix(cam->Size(), TargetLocator().orthoSize, blend));
    cameraPos = Vec3(Mix(cameraPos.XY(), cameraTargetPos.XY(), blend), cameraTrans->Position().z);
    cameraTrans->SetPosition(cameraPos);
}

// Stages

void FishTank::Toggle(bool status) {
    // Hiding stops after the stages, while showing also adds fish for characters unlocked since
    // the last time and sets up the egg screen again.
    cameraTrans->SetActive(status);
    adCrab->SetActive(status);
    fishContainer->SetActive(status);
    ShowCurrentStage(status);
    if (!status) return;
    SpawnAllUnlockedFish();
    UIEggScreen::instance->Init();
}

void FishTank::ShowCurrentStage(bool status) {
    TankStage& current = GetCurrentTankStage();
    for (const auto* stages : {&tankLevels, &tankSkins}) {
        for (const Ref<TankStage>& stage : *stages) stage->Owner().SetActive(status && stage.Get() == &current);
    }
    // Follows the switch above because a podium plays its animations only while it is active in
    // the scene.
    current.Init(activeHatchingEggs);
    current.Chest().RefreshArt();
}

TankStage& FishTank::GetCurrentTankStage() const {
    // The preview comes first, then the equipped skin, then the level. With skin 2 on trial over
    // an equipped skin 0, stage 2 shows; when the trial ends, 0 returns. An index of -1 or one
    // past the list falls through to the next choice, and with four level stages, level 5 shows
    // the fourth.
    if (TankStage* previewed = At(tankSkins, FishTankUI::skinBeingPreviewed)) return *previewed;
    if (TankStage* equipped = At(tankSkins, Preferences::GetInt(StaticStrings::activeFishTankSkin, -1)))
        return *equipped;
    return tankLevel < std::ssize(tankLevels) ? *tankLevels[tankLevel] : *tankLevels.back();
}

void FishTank::LevelUp() {
    // The old level must be kept before it is raised, or undoing would restore the new one.
    Undo::Keep(*this, tankLevel);
    ++tankLevel;
    SaveTank();
    Toggle(false);
    Toggle(true);
}

void FishTank::UpdateMaxFishFood() const {
    const GlobalSettings& settings = *SettingsContainer::Get();
    const int store =
        tankLevel < kLargerFoodStoreLevel ? settings.maxFishFoodFromTankOne : settings.maxFishFoodFromTankTwo;
    Inventory::Currencies.Set(CurrencyTypes::FishFood_Max, store + settings.maxFishFoodBonus, true);
}

// The save: the level, then a record for each egg, each followed by a semicolon

void FishTank::SaveTank() {
    // Level 2 with two eggs is written as the 2, the first record and the second, each with a
    // semicolon after it. LoadTank splits at that sign, so a record must not contain one.
    std::string text = std::to_string(tankLevel) + ';';
    for (Egg& egg : activeHatchingEggs) text += egg.Serialize() + ';';
    Preferences::SetString(StaticStrings::fishTankSave, text);
    Preferences::Commit();
}

void FishTank::LoadTank() {
    if (const int skin = Preferences::GetInt(StaticStrings::activeFishTankSkin, -1); skin >= std::ssize(tankSkins)) {
        Log::Warning("There is no tank skin {}; showing none", skin);
    }
    const std::string text = Preferences::GetString(StaticStrings::fishTankSave);
    // Without a save the level and the egg list keep their initial values, and only the food cap
    // has to be set.
    if (text.empty()) {
        const int store = SettingsContainer::Get()->maxFishFoodFromTankOne;
        Inventory::Currencies.Set(CurrencyTypes::FishFood_Max, store, true);
        return;
    }

    // The pieces are views into the text above, which must therefore outlive them. The level is
    // read before the food cap and the stage, since both depend on it.
    const std::vector<std::string_view> pieces = Strings::Split(text, ';');
    LoadLevel(pieces.front());
    UpdateMaxFishFood();
    LoadEggs(std::span(pieces).subspan(1));
    ShowCurrentStage(true);
    if (FishTankUI::instance) FishTankUI::instance->RefreshUI();
}

void FishTank::LoadLevel(std::string_view text) {
    // Text that is no number becomes -1 and so shares the path of a stored negative: both start
    // from 0. A level past the last stage is kept as it is, so the player's progress is not
    // lowered.
    tankLevel = Strings::ParseInt(text).value_or(-1);
    if (tankLevel < 0) {
        Log::Warning("The stored tank level \"{}\" cannot be read; starting from 0", text);
        tankLevel = 0;
    } else if (tankLevel >= std::ssize(tankLevels)) {
        Log::Warning("There is no stage for tank level {}; showing the last", tankLevel);
    }
}

void FishTank::LoadEggs(std::span<const std::string_view> records) {
    activeHatchingEggs.clear();
    for (const std::string_view record : records) {
        // The semicolon after the last record can leave an empty piece, which is no damage and
        // needs no warning.
        if (record.empty()) continue;
        if (const std::optional<Egg> egg = Egg::Deserialize(record)) {
            activeHatchingEggs.push_back(*egg);
        } else {
            // One unreadable record costs only that egg; the others still load. The next SaveTank
            // writes the list without it.
            Log::Warning("Skipping the damaged egg record {}", record);
        }
    }
}

// Fish

void FishTank::SpawnAllUnlockedFish() {
    // Can be called again at any time: names already in loadedFish are skipped, so with three
    // characters unlocked and two loaded, one fish is made. Both lists are kept before they grow,
    // so that undoing a spawn drops the name and the fish together, and the character can be
    // spawned again later.
    Undo::Keep(*this, loadedFish);
    Undo::Keep(*this, tankFishList);
    for (const auto& character : CharacterSelect::GetUnlockedCharacters()) {
        if (std::ranges::find(loadedFish, character->name) != loadedFish.end()) continue;
        loadedFish.push_back(character->name);
        SceneObject& object = Scene::Create(character->name, fishContainer.Get());
        // A fish for a character whose unlock is taken back would earn coins for it.
        Undo::OnRollBack(object, [&object] { object.Destroy(); });
        object.SetLayer(Owner().OwnLayer());
        object.SetPosition(Vec3(swimmingRect.Centre()));
        auto& fish = object.Add<FishTankSwimmingFish>();
        fish.Init(*this, swimmingRect, *character, minFishScale, maxFishScale);
        tankFishList.emplace_back(fish);
    }
}

FishTankSwimmingFish* FishTank::GetTankFish(int id) const {
    // The number is the place in spawning order, not a character's number; one out of range gives
    // null.
    return At(tankFishList, id);
}

FishTankSwimmingFish* FishTank::GetTankFish(const CharacterLoaderScriptable& fish) const {
    // Characters are compared by the address of their record, not by name. The result is null when
    // that character has no fish.
    const auto found = std::ranges::find(tankFishList, &fish, [](const auto& swimmer) { return &swimmer->CharArt(); });
    return found == tankFishList.end() ? nullptr : found->Get();
}

int FishTank::GetCoinsPerMinute() const {
    int sum = 0;
    for (const auto& fish : tankFishList) sum += FishTankSwimmingFish::CoinRate(fish->TankLevel());
    return sum;
}

// Eggs

int FishTank::GetEggCount() {
    // The count may be asked for before OnStart, when the eggs have not been loaded yet.
    Init();
    return static_cast<int>(activeHatchingEggs.size());
}

Egg* FishTank::GetEgg(int eggID) {
    // This goes by place in the list, GetEggByID by the egg's own number. With eggs 0 and 1,
    // removing egg 0 leaves egg 1 at place 0. Either pointer leads into the list and may dangle
    // once an egg is added or removed.
    return eggID >= 0 && eggID < std::ssize(activeHatchingEggs) ? &activeHatchingEggs[eggID] : nullptr;
}

Egg* FishTank::GetEggByID(int eggID) {
    const auto found = std::ranges::find(activeHatchingEggs, eggID, &Egg::ID);
    return found == activeHatchingEggs.end() ? nullptr : &*found;
}

bool FishTank::HasEmptyPodium() const {
    return std::ssize(activeHatchingEggs) < GetCurrentTankStage().GetPodiumCount();
}

void FishTank::AddNewEgg(std::function<void()> callback) {
    // On a full stage nothing happens, and the callback is not called either.
    if (!HasEmptyPodium()) return;
    // Takes the lowest number not in use: with eggs 0 and 2 present, the new one gets 1.
    int freeID = 0;
    while (GetEggByID(freeID)) ++freeID;

    const auto add = [tank = Ref<FishTank>(this), freeID, callback = std::move(callback)] {
        tank->PlaceEgg(freeID);
        if (callback) callback();
    };
    TimeValidator::Instance().TimeBasedAction(add, true);
}

// The first eggs follow a script, and the very first needs no waiting.
void FishTank::PlaceEgg(int eggID) {
    const auto& script = SettingsContainer::Get()->presetUnlockRarities;
    // A negative stored count would index before the script's start, so it is treated as 0.
    const int eggsSoFar = std::max(Preferences::GetInt(StaticStrings::eggsUnlockedString), 0);

    Undo::Keep(*this, activeHatchingEggs);
    Egg& egg = activeHatchingEggs.emplace_back();
    egg.ID = eggID;
    // With a script of three rarities, the counts 0, 1 and 2 take them in turn, and the fourth egg
    // is the first to be random.
    egg.eggRarity = eggsSoFar < std::ssize(script)
                        ? script[eggsSoFar]
                        : static_cast<Egg::Rarity>(Random::Range(0, static_cast<int>(Egg::Rarity::Count)));
    egg.unlockTime =
        TimeValidator::Instance().GetRealTime() + (eggsSoFar == 0 ? TimeSpan() : Egg::HatchTime(egg.eggRarity));

    GetCurrentTankStage().SpawnEgg(egg);
    // The count saturates, so it cannot wrap to a negative number and start the script again. It
    // is set before SaveTank, whose commit covers both.
    Preferences::SetInt(StaticStrings::eggsUnlockedString, SaturatingAdd(eggsSoFar, 1));
    SaveTank();
}

void FishTank::RemoveEgg(const Egg& eggToRemove) {
    // The stage goes first, while the argument is still good: it may refer into the very list that
    // the erase below shifts.
    GetCurrentTankStage().RemoveEgg(eggToRemove);
    Undo::Keep(*this, activeHatchingEggs);
    // One egg goes, the one its number finds: in a damaged save another egg may share the number, and it stays.
    const auto found = std::ranges::find(activeHatchingEggs, eggToRemove.ID, &Egg::ID);
    if (found != activeHatchingEggs.end()) activeHatchingEggs.erase(found);
    SaveTank();
}
