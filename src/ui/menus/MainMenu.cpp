/*
 * Runs the main menu page: it starts a run, switches to the other screens, alternates the promoted
 * titles and shows the selected fish. OnWake moves the authored promotion entries into
 * popupDictionary, which OpenCrossPromo reads later. The fish on show is tracked by
 * selectedCharArt and shownCharacter together, and ShowSelectedFish replaces it when either no
 * longer fits.
 */
#include "ui/menus/MainMenu.h"

#include "engine/base/Error.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/UsageEvents.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/collection/CharacterSelect.h"
#include "fishtank/tank/FishTank.h"
#include "run/input/InputHandler.h"
#include "state/StaticStrings.h"
#include "ui/menus/MenuFlow.h"
#include "ui/menus/UIHandler.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupWindowUI.h"
#include "ui/tutorial/FTUEManager.h"

namespace {

/// Canvas units to a unit of the model.
constexpr float kFishScale = 100;

}  // namespace

void MainMenu::Describe(TypeInfo<MainMenu>& type) {
    type.Field("fishHolder", &MainMenu::fishHolder);
    type.Field("achievementButton", &MainMenu::achievementButton);
    type.Field("leaderboardButton", &MainMenu::leaderboardButton);
    type.Field("titleAImage", &MainMenu::titleAImage);
    type.Field("titleBImage", &MainMenu::titleBImage);
    type.Field("allPopupData", &MainMenu::allPopupData);
    type.Method("StartGame", &MainMenu::StartGame);
    type.Method("OpenCharSelect", &MainMenu::OpenCharSelect);
    type.Method("OpenSettings", &MainMenu::OpenSettings);
    type.Method("OpenFishTank", &MainMenu::OpenFishTank);
    type.Method("OpenCrossPromo", &MainMenu::OpenCrossPromo);
    type.Method("ShowSelectedFish", &MainMenu::ShowSelectedFish);
    type.Method("SetCharArt", &MainMenu::SetCharArt);
    type.Method("OnMenuEnabled", &MainMenu::OnMenuEnabled);
}

void MainMenu::StartGame() {
    FishTank& tank = *FishTank::instance;
    // The crab's collider is tested in world space, so the touch is converted from the screen
    // through the tank's camera.
    const Vec2 touch = tank.cam->ScreenToWorld(Vec3(InputHandler::GetTouchPos())).XY();
    if (tank.IsAdCrabBlockingInput() || tank.adCrabCollider->Contains(touch)) return;
    // BackButton clicks on the release of this key, when it may no longer count as held, so the
    // release is tested as well.
    if (Input::KeyIsHeld(Key::Escape) || Input::KeyWentUp(Key::Escape)) return;

    // A closing popup window may still have another to show, which would then hold the run under a menu's popup.
    if (PopupWindowUI::instance->IsShowing()) return;

    MenuFlow::StartRun([] { PanelManager::Instance->DisableScreen(PanelID::MainNav); });
    // Comes after the early returns, so that a refused touch does not complete an FTUE screen.
    FTUEManager::instance->CompleteFTUEScreenIfNecessary();
}

void MainMenu::OpenCharSelect() {
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::CharacterSelect);
    CharacterSelect::instance->Open();
}

void MainMenu::OpenSettings() {
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Settings);
}

void MainMenu::OpenFishTank() {
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::FishTank);
}

void MainMenu::OpenCrossPromo() {
    // From None the first call picks TitleA, the second TitleB and the third TitleA again. While
    // TitleA is promoted the button previews TitleB, and the other way round.
    const bool promotesB = currentCrossPromo == CrossPromoType::TitleA;
    currentCrossPromo = promotesB ? CrossPromoType::TitleB : CrossPromoType::TitleA;
    titleAImage->SetActive(promotesB);
    titleBImage->SetActive(!promotesB);

    // The usage service is optional, and without it the popup still opens.
    if (auto* usage = Devices::Find<UsageEvents>()) usage->Send("Opened Cross Promotion");
    // This fills the popup, and the next call shows or queues it. at() throws if no entry was
    // authored for the title.
    UIHandler::Instance->OpenCrossPromo(popupDictionary.at(currentCrossPromo));
    PopupWindowUI::instance->PopupOrQueue(PopupIDs::CrossPromo);
}

void MainMenu::ShowSelectedFish() {
    const std::string name = Preferences::GetString(StaticStrings::selectedCharacter);
    // The name alone is not enough: after SetCharArt has taken the fish away, the same name must
    // build it again.
    if (selectedCharArt && name == shownCharacter) return;
    SetCharArt(name);
    shownCharacter = name;

    // SetCharArt has destroyed the previous fish by now, so the holder does not end up with two.
    selectedCharArt = CharacterArtLoader::GetSelectedCharacter()->artObj->CopyBody(0, *fishHolder, kFishScale);
}

void MainMenu::SetCharArt(const std::string&) {
    if (selectedCharArt) selectedCharArt->Destroy();
}

void MainMenu::OnWake() {
    // The exchange leaves allPopupData empty, and the entries are moved on into the dictionary.
    for (PopupData& data : std::exchange(allPopupData, {})) {
        // Copied out first, because emplace may leave data moved-from even when the key is taken,
        // and the error still needs the type.
        const CrossPromoType type = data.type;
        if (!popupDictionary.emplace(type, std::move(data)).second) {
            throw Error("Two cross-promotion entries have the key {}", EnumName(type));
        }
    }
}

void MainMenu::OnStart() {
    ShowSelectedFish();
    FishTank::instance->Toggle(true);
    achievementButton->SetActive(false);
    leaderboardButton->SetActive(false);
}
