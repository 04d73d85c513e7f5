#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/promotion/PopupData.h"

/// The page with the play control, the selected fish, and the ways to the settings and to our other games.
class MainMenu : public Component {
public:
    static void Describe(TypeInfo<MainMenu>& type);

    /// Starts a run, unless the touch or the key that asked for it was meant for the crab or the quit prompt.
    void StartGame();

    void OpenCharSelect();
    void OpenSettings();
    void OpenFishTank();

    /// Shows the next promoted title; the two take turns.
    void OpenCrossPromo();

    /// Puts the selected character's fish on show, unless it is there already.
    void ShowSelectedFish();
    /// Takes the fish away, whatever the name.
    void SetCharArt(const std::string& name);
    void OnMenuEnabled() {}

private:
    void OnWake() override;
    void OnStart() override;

    Ref<SceneObject> fishHolder;
    Ref<SceneObject> achievementButton;
    Ref<SceneObject> leaderboardButton;
    /// Previews on the cross-promotion button of the title that it will show next.
    Ref<SceneObject> titleAImage;
    Ref<SceneObject> titleBImage;
    std::vector<PopupData> allPopupData;

    Ref<SceneObject> selectedCharArt;
    std::string shownCharacter;
    std::map<CrossPromoType, PopupData> popupDictionary;
    CrossPromoType currentCrossPromo = CrossPromoType::None;
};
