#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "fishtank/eggs/Egg.h"
#include "state/Inventory.h"

class Animator;
class Button;
class CanvasGroup;
class CharacterLoaderScriptable;
class FishScrollItem;
class FishTankSwimmingFish;
class Image;
class Label;
class Material;
class ScrollSnap;
class ShrinkScrollEdgeItems;
class Slider;

enum class CharacterLockState { Locked, Unlocked };

/// The collection page: a carousel of every character, in which the centred one can be selected, fed until it evolves,
/// or unlocked by ads. Its static part is the store of unlocked characters, which works without the page.
class CharacterSelect : public Component {
public:
    static void Describe(TypeInfo<CharacterSelect>& type);

    static inline Ref<CharacterSelect> instance;

    /// Names in the order they were unlocked, without repeats.
    static inline std::vector<std::string> unlockedCharacters;

    /// Appends the stored names.
    static void LoadUnlockedCharacters();
    static void SaveUnlockedCharacters();

    /// Unlocks and saves a character, and refreshes whatever shows it. The rarity has no effect.
    static void AddUnlockedCharacter(std::string_view charName, Egg::Rarity characterRarity);
    static CharacterLockState IsCharacterUnlocked(std::string_view charName);

    /// In catalogue order.
    static std::vector<Ref<CharacterLoaderScriptable>> GetUnlockedCharacters();

    /// Counts names that the catalogue lacks too.
    static int UnlockedCharacterCount();

    /// Refreshes the centred entry.
    void Open();

    /// Makes the entry at a catalogue position the centred one.
    void UpdateCurrentCharacter(int charID);
    void updateAbilities();
    void UpdateCharacterSelectButton();

    /// Sets the size of the next feed, the bar's target and the feed button.
    void CheckForInsufficientFood();
    void Feed();

    /// Makes the centred character, or the one named, the player's fish.
    void SelectCharacter();
    void SelectCharacter(std::string_view charName);

    /// Shows one rewarded ad towards the centred character.
    void PurchaseCharacterAds();

    /// Explains an ability: 0 speed, 1 health, 2 egg experience.
    void ShowAbilityInfo(int abilityID);
    void JumpToShop();

    void ShowLevelUpOverlay();
    void LevelUpOverlayComplete();

    void UpdateLockMaterial(std::string_view characterName);
    void UpdateAllLockMaterials();

    /// Fills the evolution strip with every art level of an entry.
    void PopulateEvolutions(int charID);

private:
    /// What the page's words and its feed button depend on, and other screens change.
    struct Surroundings {
        int food = 0;
        int tankLevel = 0;
        int unlockedCount = 0;
        int language = 0;

        bool operator==(const Surroundings&) const = default;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void AddSpacer();
    void AddCarouselItem(int charID);
    void ShowCurrentCharacter();
    void ShowLevel();
    void MoveTickTo(int charID);
    void CountAdFor(const CharacterLoaderScriptable& character);
    bool IsReadyToEvolve() const;
    Surroundings CurrentSurroundings() const;

    // The carousel
    Ref<SceneObject> contentParent;
    Ref<SceneObject> fishScrollItem;
    float charScale = 1;
    Ref<ScrollSnap> scrollSnapScript;
    Ref<ShrinkScrollEdgeItems> scrollShrink;
    Ref<SceneObject> tickTrans;
    Ref<Material> lockedMat;
    Ref<Material> unlockedMat;
    Ref<SceneObject> evolutionContentParent;
    float evolutionScale = 1;
    /// Told the catalogue position of every character that comes to the middle, so that the page can show more of it.
    WiredEvent onCharacterCentred;

    // The centred character
    Ref<Label> nameField;
    Ref<Label> subNameField;
    /// By `Egg::Rarity`.
    std::vector<Color> rarityColours;
    Ref<Button> selectButton;
    Ref<SceneObject> selectedButton;
    Ref<Button> adPurchaseButton;
    Ref<Label> adPurchaseText;
    Ref<Label> numLevelText;
    Ref<SceneObject> maxLevelLabel;
    std::vector<Ref<Animator>> abilityAnimators;

    // Feeding
    Ref<Button> feedButton;
    Ref<CanvasGroup> feedButtonCanvasGroup;
    Ref<Label> feedAmountText;
    /// The most that one feed spends.
    int feedAmountPerFeed = 0;
    float disabledFeedButtonAlpha = 0.5f;
    CurrencyTypes currencyType = CurrencyTypes::FishFood;
    Ref<Slider> foodFillBar;
    Ref<SceneObject> fishLevelUpOverlay;
    Ref<SceneObject> characterLevelUpContainer;
    Ref<Image> levelUpAbilityIcon;
    Ref<Label> levelUpAbilityTitle;

    /// By catalogue position.
    std::vector<Ref<FishScrollItem>> fishScrollItems;
    /// Each character's model in the carousel.
    StringMap<Ref<SceneObject>> characterMap;
    Ref<SceneObject> levelUpCharacter;

    Ref<CharacterLoaderScriptable> currentCharArt;
    int currentCharacterID = 0;
    /// None while the character is locked.
    Ref<FishTankSwimmingFish> currentUpgradeableFish;
    /// What the next feed spends.
    int feedAmount = 0;
    /// The share of the bar that is shown, and the share that it moves towards.
    float currentLevelFillValue = 0;
    float targetFillValue = 0;
    Surroundings shownFor;
};
