#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "fishtank/eggs/Egg.h"
#include "fishtank/tank/CameraPositions.h"

class Camera;
class CameraLocator;
class CharacterLoaderScriptable;
class Collider;
class FishTankSwimmingFish;
class TankStage;

/// The tank behind the menus. It owns the tank's level, the hatching eggs and a fish for every unlocked character,
/// shows the level's stage or the chosen skin, and glides its camera from page to page.
class FishTank : public Component {
public:
    static inline Ref<FishTank> instance;

    static void Describe(TypeInfo<FishTank>& type);

    /// Loads the save, makes the fish and sets the stage. Only the first call does anything.
    void Init();
    /// Shows the tank between runs, and hides it during one.
    void Toggle(bool status);
    /// May bring up the tutorial screen that belongs to that spot.
    void SetFishtankCamera(CameraPositions position);

    /// The skin being previewed, else the equipped skin, else the level's stage.
    TankStage& GetCurrentTankStage() const;

    /// 0 for a new tank.
    int TankLevel() const { return tankLevel; }
    void LevelUp();
    void UpdateMaxFishFood() const;

    void SaveTank();
    void LoadTank();

    // Fish

    void SpawnAllUnlockedFish();
    /// By position, in the order they were made; null when there is none.
    FishTankSwimmingFish* GetTankFish(int id) const;
    FishTankSwimmingFish* GetTankFish(const CharacterLoaderScriptable& fish) const;
    int GetCoinsPerMinute() const;

    // Eggs. A pointer to one is good until an egg is added or removed.

    int GetEggCount();
    /// By position, in the order they were added; null past the end.
    Egg* GetEgg(int eggID);
    Egg* GetEggByID(int eggID);
    bool HasEmptyPodium() const;
    /// Puts an egg on a free podium and calls back. With every podium taken it does neither.
    void AddNewEgg(std::function<void()> callback);
    void RemoveEgg(const Egg& eggToRemove);

    // The chest

    /// What the fish have earned, with the tutorial's bonus while that is due. Collecting restarts their clocks.
    std::int64_t GetAvailableCoins(bool collect);
    /// Opens the chest's popup.
    void CollectCoins();
    bool IsChestFull();
    void UpdateActiveChest();

    // The crab

    /// Offers coins for an ad, while the main menu is on.
    void CollectAdCrab();
    void ShowAdCrabAd();
    void GiveAdCrabCoins();
    /// The crab's offer or its ad is under way.
    bool IsAdCrabBlockingInput() const { return adCrabUsed; }

    Ref<Camera> cam;
    Ref<Collider> adCrabCollider;
    std::vector<Ref<SceneObject>> eggTemplates;
    /// Coins that wait in the chest until the tutorial's first collection.
    int preFTUECoins = 0;

private:
    void OnLoaded() override;
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    void LoadLevel(std::string_view text);
    void LoadEggs(std::span<const std::string_view> records);
    bool FitsTutorial() const;
    void ShowCurrentStage(bool status);
    void PlaceEgg(int eggID);
    CameraLocator& TargetLocator() const;
    void FreeAdCrab(std::string_view where);
    static void StoreAdCrabTime();

    std::vector<Ref<TankStage>> tankLevels;
    std::vector<Ref<TankStage>> tankSkins;
    Ref<SceneObject> cameraTrans;
    Ref<SceneObject> fishContainer;
    Ref<SceneObject> cameraLocatorContainer;
    /// Content gives its centre, from the tank, and its size; `Init` turns that into a rectangle of the world.
    Rect swimmingRect;
    float minFishScale = 1;
    float maxFishScale = 10;
    Ref<SceneObject> adCrab;
    int coinsFromAdCrab = 0;

    /// By `CameraPositions` value; a spot that no locator marks is empty.
    std::vector<Ref<CameraLocator>> cameraLocators;
    /// Where the camera is on its way from spot to spot, and the spot it is heading for.
    Vec3 cameraPos;
    CameraPositions currentCameraPosID = CameraPositions::MainMenu;
    Vec3 cameraTargetPos;
    std::vector<Egg> activeHatchingEggs;
    /// The characters that have a fish here already.
    std::vector<std::string> loadedFish;
    std::vector<Ref<FishTankSwimmingFish>> tankFishList;
    int tankLevel = 0;
    bool initialized = false;
    bool adCrabUsed = false;
};
