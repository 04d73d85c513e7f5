#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

class BoxCollider;
class CharacterLoaderScriptable;
class FishTank;

/// An unlocked character's fish in the tank. It swims from edge to edge, earns coins for every whole minute since it
/// was last collected, and carries the character's level.
class FishTankSwimmingFish : public Component {
public:
    /// Coins a minute after that many evolutions; 0 past the last.
    static int CoinRate(int evolutions);

    /// Loads the character's record, takes on its art and swims off to somewhere inside `_rect`.
    void Init(FishTank& _tank, const Rect& _rect, CharacterLoaderScriptable& _charArt, float _minScale,
              float _maxScale);

    CharacterLoaderScriptable& CharArt() const;

    /// 1, 3, 6 or 9.
    int Level() const { return level; }
    /// Evolutions so far, from 0 to 3.
    int TankLevel() const { return level / kLevelsPerEvolution; }
    /// Raises the level to the next multiple of 3, unless the character has no art beyond its present level.
    void Evolve();

    /// Starts afresh when there is no record that can be read.
    void LoadFishState();
    void SaveFishState() const;

    /// The coins earned so far; negative while the clock is set back.
    std::int64_t RetrieveCoins() const;
    /// The same, but a positive amount restarts the earning clock and saves.
    std::int64_t CollectCoins();
    /// Does not save.
    void ForceLastCollectionTime(DateTime time);

    /// Food eaten since the last evolution.
    int fishFoodUsed = 0;

private:
    struct SaveData {
        static void Describe(TypeInfo<SaveData>& type);

        int level = 1;
        int fishFoodUsed = 0;
        std::string lastCollectTime;
    };

    static constexpr int kLevelsPerEvolution = 3;

    void OnFrame() override;

    void Swim(float seconds);
    void ShowModel();
    int ArtLevelCount() const;
    void SetCollectionTime(DateTime time, std::string_view where);

    Ref<FishTank> tank;
    Ref<CharacterLoaderScriptable> charArt;
    Ref<SceneObject> model;
    Ref<BoxCollider> m_col;
    Rect swimRect;
    Vec2 dir;
    /// World units a second.
    float swimSpeed = 2;
    float minScale = 1;
    float maxScale = 1;
    float scale = 1;
    DateTime lastCollectionTime;
    int level = 1;
};
