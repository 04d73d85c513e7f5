#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "fishtank/shop/TankSkinButton.h"

class Animator;
class Button;
class Label;

/// The tank page: the tank's level and next upgrade, what it earns, and its skins.
class FishTankUI : public Component {
public:
    static void Describe(TypeInfo<FishTankUI>& type);

    static inline Ref<FishTankUI> instance;

    /// The skin that the tank shows on trial, or -1.
    static inline int skinBeingPreviewed = -1;

    /// Makes the upgrade button depend on a full egg-experience bar.
    void Init();

    /// Brings every part of the page up to date.
    void RefreshUI();
    void SetFishtankLevelNodes();

    /// Shows the chest's content against its capacity.
    void UpdateChestUI(int currentCoins, int maxCoins);

    /// Buys the next tank level; does nothing at the top one.
    void PurchaseUpgrade();
    void DisableLevelUpOverlay();

    void PreviewSkin(int index);
    void CancelPreview();
    void UpdateSkinButtons();

    /// Presses the button of the previewed skin, or of a given one.
    void ToggleSkin();
    void ToggleSkin(int index);

    void TurnOffFishTank();
    void OpenHatchUI();

private:
    void OnWake() override;
    void OnEnable() override;

    bool IsAtTopLevel() const;
    bool HasSkin(int index) const;

    /// These three go by tank level. The number of button labels is the top level.
    std::vector<Ref<SceneObject>> fishtankLevelNodes;
    std::vector<Ref<SceneObject>> descriptionLevels;
    std::vector<Ref<SceneObject>> buttonLabelLevels;

    std::vector<TankSkinButton> tankSkinButtons;
    Ref<Label> costLabel;
    Ref<Label> treasureChestCoinCount;
    Ref<Label> fishCountText;
    Ref<Label> coinPerMinText;
    Ref<SceneObject> fishtankLevelUpOverlay;
    Ref<Button> unlockButton;
    Ref<Label> tankLevelText;
    Ref<Animator> upgradePanel;
    Ref<Animator> previewPanel;
    Ref<Label> skinNameText;
    Ref<Label> skinPriceText;
    int costToUpgrade = 0;
};
