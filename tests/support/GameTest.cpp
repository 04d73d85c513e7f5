/*
 * Sets the tutorial's finished keys to 1 before the scene loads, unless the tutorial is wanted,
 * then runs the first second.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/preferences/Preferences.h"
#include "platform/Desktop.h"
#include "support/FinishedTutorial.h"

GameTest::GameTest() {
    Desktop::InstallDevices();
    AddGameTypes();
}

void GameTest::Launch() {
    for (const std::string& key : FinishedTutorialKeys()) Preferences::SetInt(key, 1);
    LaunchWithTutorial();
}

void GameTest::LaunchWithTutorial() {
    Scene::Load(kMainScene);
    StepSeconds(1);
}
