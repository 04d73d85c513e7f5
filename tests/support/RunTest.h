#pragma once

#include "engine/scene/Resources.h"
#include "run/chunks/KitManager.h"
#include "run/enemies/Enemy.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "support/GameTest.h"
#include "ui/panels/PanelManager.h"

/// A run of the real game that has just begun, without the intro.
class RunTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        GameController::ResetGame.Raise();
        PanelManager::Instance->EnableOnlyScreen(PanelID::Game);
        Step(2);
    }

    static Player& Fish() { return *Player::instance; }

    /// Every `T` on an active object.
    template <class T>
    static std::vector<Ref<T>> Active() {
        return Scene::Root().FindAllBelow<T>();
    }

    /// Stops the chunks and takes their fish away, so that only what a test puts there is near the player.
    static void EmptyTheSea() {
        KitManager::instance->DisableAllActiveSpawners();
        for (const auto& enemy : Active<Enemy>()) enemy->Recycle();
    }

    /// Copies a template, such as "enemies/reef/Minnow", to a spot measured from the player.
    static SceneObject& Put(const std::string& path, Vec2 offset = {}) {
        return Scene::Copy(Resources::Template("templates/" + path), {.position = Vec3(Fish().Position() + offset)});
    }

    static bool IsDead() { return Fish().CurrentState() == Player::PlayerStates::Dead; }
};
