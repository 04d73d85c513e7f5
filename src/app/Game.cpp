#include "app/Game.h"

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
    AddGameTypes();
    Scene::Load(scene);
}
