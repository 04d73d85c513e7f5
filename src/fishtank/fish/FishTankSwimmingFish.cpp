/*
 * Drives one character's fish in the tank: its model, its swimming, its growth and the coins it
 * earns. Init loads the stored record, builds the model from the level and scatters the fish,
 * after which OnFrame moves it. Earnings are not counted up but worked out from the time since the
 * last collection, so that time is stored with the level and the food used. Changes to the saved
 * state are kept for a rollback before they are made.
 */
#include "fishtank/fish/FishTankSwimmingFish.h"

#include <algorithm>

#include "core/utility/TeskUtils.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/UndoKeep.h"
#include "engine/culture/Culture.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Trail.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/JsonMapper.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "fishtank/tank/FishTank.h"
#include "run/effects/PFXPool.h"
#include "run/entities/Facing.h"
#include "run/player/Player.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "services/time/TimeValidator.h"

void FishTankSwimmingFish::SaveData::Describe(TypeInfo<SaveData>& type) {
    type.Field("level", &SaveData::level);
    type.Field("fishFoodUsed", &SaveData::fishFoodUsed);
    type.Field("lastCollectTime", &SaveData::lastCollectTime);
}

namespace {

// Levels from 0 to this one earn by the table in CoinRate; RetrieveCoins gives any other level a
// flat rate.
constexpr int kTopLevel = 9;

/// A new fish swims this many frames at once, so that no two start in the same place.
constexpr int kScatterSteps = 1000;

/// A direction steeper than this is turned aside.
constexpr float kSteepest = 0.75f;

DateTime Now() {
    return TimeValidator::Instance().GetRealTime();
}

// The name is part of the key, so renaming a character cuts its fish off from the stored record.
std::string RecordKey(const CharacterLoaderScriptable& character) {
    return character.name + "_ZenStats";
}

/// Turns one component of a direction back from the edge it has crossed. A fish that is already heading home is left
/// alone, or one long frame would leave it shivering outside for good.
void Rebound(Vec2& position, Vec2& dir, float Vec2::*axis, const Rect& area, float seconds) {
    // `axis` selects x or y. Only the edge that the fish is heading for is tested, the lower one
    // for a negative component and the upper one otherwise.
    const bool leaving = dir.*axis < 0 ? position.*axis < area.Min().*axis : position.*axis > area.Max().*axis;
    if (!leaving) return;
    position -= dir * seconds;
    dir.*axis = -(dir.*axis);
}

}  // namespace

// Counts evolutions from 0, while the settings count their levels from 1: no evolution earns the
// rate of level 1. A count outside 0 to 3 earns nothing.
int FishTankSwimmingFish::CoinRate(int evolutions) {
    const GlobalSettings& settings = *SettingsContainer::Get();
    switch (evolutions) {
        case 0: return settings.fishCoinsPerMinuteLevel1;
        case 1: return settings.fishCoinsPerMinuteLevel2;
        case 2: return settings.fishCoinsPerMinuteLevel3;
        case 3: return settings.fishCoinsPerMinuteLevel4;
        default: return 0;
    }
}

void FishTankSwimmingFish::Init(FishTank& _tank, const Rect& _rect, CharacterLoaderScriptable& _charArt,
                                float _minScale, float _maxScale) {
    // The order matters: the record's key needs the character's name, and ShowModel needs the
    // loaded level and both scales.
    charArt = _charArt;
    LoadFishState();
    tank = _tank;
    swimRect = _rect;
    minScale = _minScale;
    maxScale = _maxScale;
    ShowModel();
    Owner().Add<KinematicBody>();
    m_col = Owner().Add<BoxCollider>();
    // Uses the scale that ShowModel has just chosen.
    m_col->SetSize({2 * scale, 2 * scale});

    dir = Random::InUnitDisc().Normalised();
    if (std::abs(dir.y) > kSteepest) dir = dir.Turned(45);
    // Needs the area, the direction and the scale set above. With frames of a sixtieth of a
    // second, this is nearly 17 seconds of swimming.
    for (int i = 0; i < kScatterSteps; ++i) Swim(Clock::FrameTime());
}

CharacterLoaderScriptable& FishTankSwimmingFish::CharArt() const {
    return *charArt;
}

// Looks and movement

int FishTankSwimmingFish::ArtLevelCount() const {
    return charArt->artObj->LevelCount();
}

void FishTankSwimmingFish::ShowModel() {
    // A level of 0 is shown with the art of level 1. The character needs at least one art level,
    // since clamp requires an upper bound no lower than 1.
    const int artLevel = std::clamp(level, 1, ArtLevelCount());
    if (artLevel != level) Log::Warning("{} has no art for level {}; showing level {}", charArt->name, level, artLevel);

    if (model) model->Destroy();
    // The art is counted from 0, so level 1 takes entry 0.
    model = Scene::Copy(*charArt->artObj->GetLevel(artLevel - 1).artGO, {.parent = &Owner()});
    TeskUtils::ChangeLayersRecursively(*model, Owner().OwnLayer());
    // Emitters on inactive objects are included, as they could otherwise start playing when their
    // object is switched on.
    for (const auto& emitter : model->FindAllBelow<ParticleEmitter>(Search::IncludeInactive)) {
        emitter->SetPlayOnWake(false);
        emitter->Stop();
    }
    model->SetActive(true);

    // Only a fully grown fish is drawn larger.
    scale = artLevel > 1 && artLevel == ArtLevelCount() ? maxScale : minScale;
    Owner().SetLocalScale(Vec3::All(scale));
    if (Trail* trail = model->Find<Trail>()) trail->SetWidthMultiplier(scale);
}

void FishTankSwimmingFish::OnFrame() {
    Swim(Clock::FrameTime());
}

void FishTankSwimmingFish::Swim(float seconds) {
    // Movement is in two dimensions; z is carried over so that the fish keeps its depth.
    const Vec3 from = Owner().Position();
    Vec2 position = from.XY() + dir * (swimSpeed * seconds);
    // Each axis is handled on its own, so a fish that leaves through a corner is turned on both.
    Rebound(position, dir, &Vec2::x, swimRect, seconds);
    Rebound(position, dir, &Vec2::y, swimRect, seconds);
    Owner().SetPosition(Vec3(position, from.z));
    // Without a direction there is no heading to turn to, so the last angles stay.
    if (dir == Vec2()) return;

    const float heading = dir.Heading();
    Owner().SetLocalAngles({0, 0, heading});
    // Worked out from `scale` each time and not from the current scale, so repeated steps do not
    // add up.
    Owner().SetLocalScale(UprightScale(Vec3::All(scale), heading));
}

void FishTankSwimmingFish::Evolve() {
    if (level >= ArtLevelCount()) return;
    Player& player = *Player::instance;
    PFXPool::instance->PlayPFX(player.EvolvePFX()->Owner(), Owner().Position(), Owner().OwnLayer());

    Undo::Keep(*this, level);
    Undo::Keep(*this, fishFoodUsed);
    // Moves to the start of the next evolution whatever the level was within this one. TankLevel
    // is read before `level` is overwritten.
    level = (TankLevel() + 1) * kLevelsPerEvolution;
    fishFoodUsed = 0;
    // Comes after the new level is set, since the model and its size are chosen from it.
    ShowModel();
    SaveFishState();
    player.ApplyEvoBuffs();
}

// The record

void FishTankSwimmingFish::LoadFishState() {
    const std::string text = Preferences::GetString(RecordKey(*charArt));
    SaveData record;
    try {
        // A fish without a record keeps the defaults of SaveData. So does one whose record cannot
        // be read, because the assignment is then not reached.
        if (!text.empty()) record = JsonMapper::FromText<SaveData>(text);
    } catch (const ContentError& error) {
        Log::Warning("The record of {} cannot be read and starts afresh: {}", charArt->name, error.what());
    }
    level = record.level;
    fishFoodUsed = record.fishFoodUsed;

    const std::optional<DateTime> stored = Culture::Parse(record.lastCollectTime);
    if (stored) SetCollectionTime(*stored, "LoadFishState");
    // The minimum time counts as no time at all: it is logged by the call above, and the clock is
    // then started afresh below.
    if (stored && stored != DateTime::Min()) return;

    // The clock starts now, and is stored now, so that what the fish earns survives a kill.
    SetCollectionTime(Now(), "LoadFishState else statement");
    SaveFishState();
}

void FishTankSwimmingFish::SaveFishState() const {
    const SaveData record{level, fishFoodUsed, Culture::GeneralText(lastCollectionTime)};
    Preferences::SetString(RecordKey(*charArt), JsonMapper::ToText(record));
    // The level is stored a second time under its own key, so the two must be written together to
    // agree.
    Preferences::SetInt(charArt->LevelKey(), level);
    Preferences::Commit();
}

// Earnings

std::int64_t FishTankSwimmingFish::RetrieveCoins() const {
    // Only whole minutes count: after 7 minutes and 50 seconds this is 7, which at 3 coins a
    // minute earns 21.
    const auto wholeMinutes = static_cast<std::int64_t>((Now() - lastCollectionTime).TotalMinutes());
    return wholeMinutes * (level >= 0 && level <= kTopLevel ? CoinRate(TankLevel()) : 1);
}

std::int64_t FishTankSwimmingFish::CollectCoins() {
    const std::int64_t coins = RetrieveCoins();
    // The clock restarts only when something was earned. Collecting after 50 seconds gives 0 and
    // lets the minute run on, whereas a restart would throw those seconds away.
    if (coins > 0) {
        SetCollectionTime(Now(), "CollectCoins");
        SaveFishState();
    }
    // The coins are only reported here; adding them to a balance is up to the caller.
    return coins;
}

// Changes the time in memory only; it reaches the record with the next SaveFishState.
void FishTankSwimmingFish::ForceLastCollectionTime(DateTime time) {
    SetCollectionTime(time, "ForceLastCollectionTime");
}

void FishTankSwimmingFish::SetCollectionTime(DateTime time, std::string_view where) {
    Undo::Keep(*this, lastCollectionTime);
    lastCollectionTime = time;
    // The minimum time is reported but still set; `where` tells the log which caller passed it.
    if (time == DateTime::Min()) Log::Warning("Invalid collection time in FishTankSwimmingFish.{}", where);
}
