/*
 * Describes a run in progress: its state, the currencies, the player and the things in view.
 * DescribeRun is the entry and returns early without a player, which the helpers below rely on
 * when they read Player::instance. DescribeThings visits the active objects, boxes their colliders
 * on the screen through the run's camera, and marks those that would kill the player at the
 * current level.
 */
#include "playtest/RunState.h"

#include <algorithm>

#include "engine/base/Enum.h"
#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "run/camera/CameraController.h"
#include "run/enemies/SeaMine.h"
#include "run/flow/GameController.h"
#include "run/levelobjects/Obstacle.h"
#include "run/levelobjects/Pickup.h"
#include "run/player/Player.h"
#include "state/Inventory.h"

namespace {

Vec2 OnScreen(Vec2 world) {
    return CameraController::instance->GetCamera().WorldToScreen(Vec3(world)).XY();
}

/// The box around the object's colliders that are on, in screen pixels.
std::optional<Rect> TouchableRect(const SceneObject& object) {
    // Stays empty when no collider is on, and the caller then leaves the object out.
    std::optional<Rect> all;
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->IsEnabled()) continue;
        const Rect one = Rect::Between(OnScreen(collider->Bounds().Min()), OnScreen(collider->Bounds().Max()));
        // The first collider is merged with itself, which leaves it unchanged; later ones widen
        // the box. Spans of 0 to 10 and 5 to 20 give 0 to 20.
        const Rect rest = all.value_or(one);
        all = Rect::Between({std::min(one.x, rest.x), std::min(one.y, rest.y)},
                            {std::max(one.Max().x, rest.Max().x), std::max(one.Max().y, rest.Max().y)});
    }
    return all;
}

// Obstacles and mines count as deadly at any level. An enemy does only if it can kill and asks for
// more than the player's level: a requirement of 3 is a danger at level 2 but not at level 3.
bool WouldKill(const Component& thing) {
    if (dynamic_cast<const Obstacle*>(&thing) || dynamic_cast<const SeaMine*>(&thing)) return true;
    const auto* enemy = dynamic_cast<const Enemy*>(&thing);
    return enemy && enemy->KillsPlayer() && enemy->LevelRequirement() > Player::instance->Level();
}

Json DescribeThings() {
    Json things = Json::array();
    // In the menu the list is empty, whatever the scene holds.
    if (GameController::CurrentState() == GameStates::Menu) return things;
    const auto describe = [&things](SceneObject& object) {
        // An object is taken as a LevelBasedObject first and as a Pickup only if it has none. The
        // faded test applies to the first kind alone.
        const auto* levelObject = object.Find<LevelBasedObject>();
        const Component* thing = levelObject;
        if (!thing) thing = object.Find<Pickup>();
        if (!thing || (levelObject && levelObject->IsFaded())) return;
        const auto rect = TouchableRect(object);
        if (!rect || !rect->Overlaps({{}, Display::Size()})) return;
        things.push_back(
            {{"kind", thing->OwnType().Name()}, {"rect", ScreenshotRect(*rect)}, {"danger", WouldKill(*thing)}});
    };
    Scene::Root().ForEachBelow(describe, Search::Active);
    return things;
}

Json DescribePlayer(const Player& player) {
    const Vec2 point = OnScreen(player.Position());
    // The screen point has its y turned to count from the top, while `world` keeps the position as
    // the game holds it.
    return {{"x", RoundToEven(point.x)},
            {"y", RoundToEven(Display::Size().y - point.y)},
            {"world", {player.Position().x, player.Position().y}},
            {"level", player.Level()},
            {"health", player.Health() / player.MaxHealth()},
            {"state", EnumName(player.CurrentState())}};
}

}  // namespace

void DescribeRun(Json& state) {
    // The keys are then missing from the state altogether rather than null.
    if (!Player::instance) return;
    state["gameState"] = EnumName(GameController::CurrentState());
    for (const auto& [value, name] : EnumEntries<CurrencyTypes>()) {
        state["currencies"][std::string(name)] = Inventory::Currencies.Get(static_cast<CurrencyTypes>(value));
    }
    state["player"] = DescribePlayer(*Player::instance);
    state["things"] = DescribeThings();
}
