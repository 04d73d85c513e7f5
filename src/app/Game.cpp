/*
 * Brings up the event manager, registers the game's types, then loads the scene, whose content may
 * name those types.
 */
#include "app/Game.h"

#include "core/Quenvale/Events/EventManager.h"
#include "engine/scene/Scene.h"

void AddGameTypes() {
    AddRunTypes();
    AddSeaTypes();
    AddScreenTypes();
    AddMenuTypes();
    AddTankTypes();
    AddCollectionTypes();
    AddServiceTypes();
}

void StartGame(std::string_view scene) {
    Quenvale::Events::EventManager::Init();
    AddGameTypes();
    Scene::Load(scene);
}
