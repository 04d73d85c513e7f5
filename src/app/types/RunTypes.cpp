/*
 * Registers the types that make up a run: camera, level chunks, enemies, entities, game flow,
 * input, level objects, player, settings and spawners. They go in as one list, in the order of the
 * includes above, so that the two can be compared from top to bottom when a type is added or
 * removed.
 */
#include "app/Game.h"
#include "engine/reflect/TypeInfo.h"
#include "run/camera/CameraController.h"
#include "run/chunks/Kit.h"
#include "run/chunks/KitManager.h"
#include "run/enemies/ChargingEnemy.h"
#include "run/enemies/ChasingEnemy.h"
#include "run/enemies/Enemy.h"
#include "run/enemies/EnemyJelly.h"
#include "run/enemies/EnemyPool.h"
#include "run/enemies/GoldFish.h"
#include "run/enemies/SeaMine.h"
#include "run/enemies/ShootingEnemy.h"
#include "run/entities/EntityManager.h"
#include "run/flow/GameController.h"
#include "run/flow/GameStateNotifier.h"
#include "run/input/InputHandler.h"
#include "run/input/JoyStick.h"
#include "run/levelobjects/Coin.h"
#include "run/levelobjects/ForceModifier.h"
#include "run/levelobjects/KitFading.h"
#include "run/levelobjects/Obstacle.h"
#include "run/player/Player.h"
#include "run/settings/GlobalSettings.h"
#include "run/settings/SettingsContainer.h"
#include "run/settings/SkyboxScriptable.h"
#include "run/spawners/ChancePooledObjectSpawner.h"
#include "run/spawners/EnemySpawner.h"
#include "run/spawners/FoodSpawner.h"
#include "run/spawners/GoldFishSpawner.h"
#include "run/spawners/PooledObjectSpawner.h"
#include "run/spawners/ShootingFishSpawner.h"

void AddRunTypes() {
    // PooledObject is the one entry without a header of its own name; it comes in through another
    // include. Enemy and PooledObjectSpawner stand beside the more specific enemies and spawners,
    // because the list names each type for itself.
    Types::Add<CameraController, Kit, KitManager, ChargingEnemy, ChasingEnemy, Enemy, EnemyJelly, EnemyPool, GoldFish,
               SeaMine, ShootingEnemy, EntityManager, GameController, GameStateNotifier, InputHandler, JoyStick, Coin,
               ForceModifier, KitFading, Obstacle, Player, GlobalSettings, SettingsContainer, SkyboxScriptable,
               ChancePooledObjectSpawner, EnemySpawner, FoodSpawner, GoldFishSpawner, PooledObjectSpawner, PooledObject,
               ShootingFishSpawner>();
}
