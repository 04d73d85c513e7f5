#pragma once

#include <string_view>

inline constexpr std::string_view kMainScene = "scene/Main";

/// Lets content name every component and asset of the game. types/ has the list, a file for each area.
void AddGameTypes();

/// Adds the game's types and wakes a scene. The engine must be up, with its devices installed.
void StartGame(std::string_view scene = kMainScene);

void AddRunTypes();
void AddSeaTypes();
void AddScreenTypes();
void AddMenuTypes();
void AddTankTypes();
void AddCollectionTypes();
void AddServiceTypes();
