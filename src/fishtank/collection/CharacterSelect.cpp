/*
 * Builds the collection page from the character catalogue and keeps it in step with the centred
 * character. OnWake creates the carousel in catalogue order, so one index serves for the
 * catalogue, the scroll position and fishScrollItems; OnStart then hooks up the scrolling and
 * centres the stored choice. UpdateCurrentCharacter and ShowCurrentCharacter fetch the character's
 * art and its fish, from which the labels, buttons and feeding figures follow. Feed only spends
 * food and raises the fish's total: CheckForInsufficientFood turns that into a target for the bar,
 * and OnFrame moves the bar and evolves the fish once it is full.
 */
#include "fishtank/collection/CharacterSelect.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/UndoKeep.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Math.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterArtLoader.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "fishtank/collection/FishScrollItem.h"
#include "fishtank/collection/Showcase.h"
#include "fishtank/fish/FishTankSwimmingFish.h"
#include "fishtank/shop/Spend.h"
#include "fishtank/tank/FishTank.h"
#include "run/player/Player.h"
#include "run/settings/SettingsContainer.h"
#include "services/AdController.h"
#include "services/achievements/Leaderboards.h"
#include "state/StaticStrings.h"
#include "ui/lists/ScollShrinkItem.h"
#include "ui/lists/ScrollSnap.h"
#include "ui/lists/ShrinkScrollEdgeItems.h"
#include "ui/localisation/LocManager.h"
#include "ui/pages/ScreenScroller.h"
#include "ui/popups/PopupWindowUI.h"

void CharacterSelect::Describe(TypeInfo<CharacterSelect>& type) {
    type.Field("contentParent", &CharacterSelect::contentParent);
    type.Field("fishScrollItem", &CharacterSelect::fishScrollItem);
    type.Field("charScale", &CharacterSelect::charScale);
    type.Field("scrollSnapScript", &CharacterSelect::scrollSnapScript);
    type.Field("scrollShrink", &CharacterSelect::scrollShrink);
    type.Field("tickTrans", &CharacterSelect::tickTrans);
    type.Field("lockedMat", &CharacterSelect::lockedMat);
    type.Field("unlockedMat", &CharacterSelect::unlockedMat);
    type.Field("evolutionContentParent", &CharacterSelect::evolutionContentParent);
    type.Field("evolutionScale", &CharacterSelect::evolutionScale);
    type.Field("onCharacterCentred", &CharacterSelect::onCharacterCentred);
    type.Field("nameField", &CharacterSelect::nameField);
    type.Field("subNameField", &CharacterSelect::subNameField);
    type.Field("rarityColours", &CharacterSelect::rarityColours);
    type.Field("selectButton", &CharacterSelect::selectButton);
    type.Field("selectedButton", &CharacterSelect::selectedButton);
    type.Field("adPurchaseButton", &CharacterSelect::adPurchaseButton);
    type.Field("adPurchaseText", &CharacterSelect::adPurchaseText);
    type.Field("numLevelText", &CharacterSelect::numLevelText);
    type.Field("maxLevelLabel", &CharacterSelect::maxLevelLabel);
    type.Field("abilityAnimators", &CharacterSelect::abilityAnimators);
    type.Field("feedButton", &CharacterSelect::feedButton);
    type.Field("feedButtonCanvasGroup", &CharacterSelect::feedButtonCanvasGroup);
    type.Field("feedAmountText", &CharacterSelect::feedAmountText);
    type.Field("feedAmountPerFeed", &CharacterSelect::feedAmountPerFeed);
    type.Field("disabledFeedButtonAlpha", &CharacterSelect::disabledFeedButtonAlpha);
    type.Field("currencyType", &CharacterSelect::currencyType);
    type.Field("foodFillBar", &CharacterSelect::foodFillBar);
    type.Field("fishLevelUpOverlay", &CharacterSelect::fishLevelUpOverlay);
    type.Field("characterLevelUpContainer", &CharacterSelect::characterLevelUpContainer);
    type.Field("levelUpAbilityIcon", &CharacterSelect::levelUpAbilityIcon);
    type.Field("levelUpAbilityTitle", &CharacterSelect::levelUpAbilityTitle);
    type.Method("Feed", &CharacterSelect::Feed);
    type.Method("PurchaseCharacterAds", &CharacterSelect::PurchaseCharacterAds);
    type.Method("ShowAbilityInfo", &CharacterSelect::ShowAbilityInfo);
    type.Method("JumpToShop", &CharacterSelect::JumpToShop);
    type.Method("LevelUpOverlayComplete", &CharacterSelect::LevelUpOverlayComplete);
    type.Method("UpdateAllLockMaterials", &CharacterSelect::UpdateAllLockMaterials);
    type.Method("PopulateEvolutions", &CharacterSelect::PopulateEvolutions);
    // Wrapped in a lambda because SelectCharacter is overloaded, so its bare address would be
    // ambiguous.
    type.Method("SelectCharacter", [](CharacterSelect& self) { self.SelectCharacter(); });
}

namespace {

/// What a fish earns by evolving.
struct Ability {
    const char* title;
    const char* message;
    const char* icon;

    Ref<Sprite> Icon() const { return Resources::Load<Sprite>(std::string("ui/icon/") + icon); }
};

// The order matters: a row's index is both the tank level at which a fish earns it and the number
// that ShowAbilityInfo receives. An added row also raises kEvolutions, and with it the level at
// which feeding ends.
constexpr Ability kAbilities[] = {
    {"Speed Boost", "Increases your speed by 5%", "Icn_Ability_Speed"},
    {"Health Boost", "Reduces your health depletion rate by 5%", "Icn_Ability_Health"},
    {"EggXP Boost", "Increases your Eggsperience gain by 5%", "Icn_Ability_DoubleXP"},
};
constexpr int kEvolutions = std::size(kAbilities);

/// The tank level from which evolutions take less food.
constexpr int kDiscountTankLevel = 4;

/// The share of the feeding bar that fills in a frame.
constexpr float kFillStep = 0.05f;

const Ability* FindAbility(int index) {
    return index >= 0 && index < kEvolutions ? &kAbilities[index] : nullptr;
}

void Translate(Label& label, std::string_view phrase) {
    LocManager::Instance->SetText(label, LocManager::Categories::Menu, phrase);
}

// The stored choice goes back with a step that raises, and the fish of the run must go back with it, or the player
// would swim as a character they may not have.
void KeepWornArt(const CharacterLoaderScriptable& next) {
    // Has to run before the choice changes, since the art to restore is that of the character worn
    // until now. Nothing is registered when no character is worn or the same one is chosen again.
    const CharacterLoaderScriptable* worn = CharacterArtLoader::GetSelectedCharacter();
    if (!worn || worn == &next) return;
    Player& player = *Player::instance;
    Undo::OnRollBack(player, [&player, art = worn->artObj] { player.SetNewArt(*art); });
}

bool IsSelected(const CharacterLoaderScriptable& character) {
    return Preferences::GetString(StaticStrings::selectedCharacter) == character.name;
}

bool IsUnlocked(std::string_view name) {
    return CharacterSelect::IsCharacterUnlocked(name) == CharacterLockState::Unlocked;
}

std::string AdsWatchedKey(const CharacterLoaderScriptable& character) {
    return StaticStrings::AdsWatchedCharacterSuffix + character.name;
}

// The price is that of the level after the present one, and the cast drops any fraction: a price
// of 25 with a share of 0.75 gives 18.75, so 18. Tank levels 0 to 3 pay the full price.
int FoodForNextEvolution(const FishTankSwimmingFish& fish) {
    const GlobalSettings& settings = *SettingsContainer::Get();
    const float share = FishTank::instance->TankLevel() < kDiscountTankLevel ? 1 : settings.upgradedFishCostPercentage;
    return static_cast<int>(settings.foodPerLevelBeforeUpgrade(static_cast<float>(fish.TankLevel() + 1)) * share);
}

}  // namespace

void CharacterSelect::OnWake() {
    Showcase::Clear(*contentParent);
    AddSpacer();
    for (int i = 0; i < CharacterArtLoader::Count(); ++i) AddCarouselItem(i);
    AddSpacer();
    instance = this;
}

void CharacterSelect::OnStart() {
    const int count = CharacterArtLoader::Count();
    // The first child is a spacer, but as a copy of the same item it has an entry's width. With 10
    // entries of width 200 the scroller gets a length of 2000, a step of 200 and a last index of
    // 9.
    const float interval = contentParent->Child(0).Require<AnchoredRect>().Size().x;
    scrollSnapScript->Init(interval * static_cast<float>(count), interval, count - 1,
                           [this](int charID) { UpdateCurrentCharacter(charID); });
    for (int i = 0; i < count; ++i) {
        if (IsSelected(*CharacterArtLoader::GetArtObj(i))) currentCharacterID = i;
    }
    UpdateCurrentCharacter(currentCharacterID);
    scrollSnapScript->SetScrollPos(currentCharacterID);
    scrollShrink->Initialize();
    updateAbilities();
}

void CharacterSelect::OnFrame() {
    // Food, tank level, unlocks and language can change without a call to this page, so they are
    // compared each frame. ShowCurrentCharacter is enough here, as it neither plays the tick nor
    // raises the event.
    if (shownFor != CurrentSurroundings()) ShowCurrentCharacter();
    if (IsReadyToEvolve()) {
        // The overlay comes before Evolve because it picks the ability by the level the fish still
        // has; the update comes last, to set the target for the next level.
        ShowLevelUpOverlay();
        currentUpgradeableFish->Evolve();
        UpdateCurrentCharacter(currentCharacterID);
    }
    currentLevelFillValue = MoveToward(currentLevelFillValue, targetFillValue, kFillStep);
    foodFillBar->SetValue(currentLevelFillValue);
}

// The carousel

// An empty place at each end lets the first and the last character reach the middle.
void CharacterSelect::AddSpacer() {
    SceneObject& spacer = Scene::Copy(*fishScrollItem, {.parent = contentParent.Get()});
    // Without these components the copy keeps its place and width in the row but no longer acts as
    // an entry.
    spacer.Require<ScollShrinkItem>().DestroyNow();
    spacer.Require<FishScrollItem>().DestroyNow();
}

void CharacterSelect::AddCarouselItem(int charID) {
    const CharacterLoaderScriptable& character = *CharacterArtLoader::GetArtObj(charID);
    SceneObject& object = Scene::Copy(*fishScrollItem, {.parent = contentParent.Get()});
    object.SetName(fmt::format("Visual {}", charID));
    FishScrollItem& item = object.Require<FishScrollItem>();
    // The item must be in the list before MoveTickTo indexes it, and the model in the map before
    // UpdateLockMaterial looks it up by name.
    fishScrollItems.emplace_back(item);
    characterMap[character.name] = Showcase::AddModel(character, *item.fishParent, charScale);
    UpdateLockMaterial(character.name);
    if (IsSelected(character)) MoveTickTo(charID);
}

void CharacterSelect::MoveTickTo(int charID) {
    tickTrans->SetParent(fishScrollItems.at(charID)->fishParent.Get(), Keep::Local);
}

// A name without a model in the carousel is ignored. Otherwise one material replaces that of every
// drawable below the model, hidden ones included, so a piece that is activated later has the right
// look.
void CharacterSelect::UpdateLockMaterial(std::string_view characterName) {
    const auto model = characterMap.find(characterName);
    if (model == characterMap.end()) return;
    const Ref<Material> material = IsUnlocked(characterName) ? unlockedMat : lockedMat;
    for (const Ref<Drawable>& piece : model->second->FindAllBelow<Drawable>(Search::IncludeInactive)) {
        piece->SetMaterial(material);
    }
}

void CharacterSelect::UpdateAllLockMaterials() {
    for (const auto& [name, model] : characterMap) UpdateLockMaterial(name);
}

// This also sets currentCharArt, which the select, ad and feeding code reads, so charID should be
// the centred position, as it is when onCharacterCentred supplies it.
void CharacterSelect::PopulateEvolutions(int charID) {
    currentCharArt = CharacterArtLoader::GetArtObj(charID);
    Showcase::Clear(*evolutionContentParent);
    for (int level = 0; level < currentCharArt->artObj->LevelCount(); ++level) {
        SceneObject& slot = Scene::Create(fmt::format("Evolution {}", level), evolutionContentParent.Get());
        slot.Add<AnchoredRect>();
        Showcase::AddModel(*currentCharArt, slot, 1, level).SetLocalScale(Vec3::All(evolutionScale));
    }
}

// The centred character

void CharacterSelect::Open() {
    UpdateCurrentCharacter(currentCharacterID);
}

void CharacterSelect::UpdateCurrentCharacter(int charID) {
    currentCharacterID = charID;
    if (auto* animator = selectButton->Owner().Find<Animator>()) animator->Play(ButtonAnimation::State::Normal);
    ShowCurrentCharacter();
    Sound::Play(GameSound::UI_Tick);
    // Raised last, when the page already shows the new character. Listeners get a pointer to the
    // parameter, which is valid only during the call.
    onCharacterCentred.RaiseWith(&OpsOf<int>(), &charID);
}

void CharacterSelect::ShowCurrentCharacter() {
    shownFor = CurrentSurroundings();
    currentCharArt = CharacterArtLoader::GetArtObj(currentCharacterID);
    currentUpgradeableFish = FishTank::instance->GetTankFish(*currentCharArt);
    nameField->SetText(currentCharArt->name);
    Translate(*subNameField, EnumName(currentCharArt->characterRarity));
    subNameField->SetColor(rarityColours.at(static_cast<int>(currentCharArt->characterRarity)));
    updateAbilities();
    UpdateCharacterSelectButton();
}

CharacterSelect::Surroundings CharacterSelect::CurrentSurroundings() const {
    return {.food = Inventory::Currencies.Get(currencyType),
            .tankLevel = FishTank::instance->TankLevel(),
            .unlockedCount = UnlockedCharacterCount(),
            .language = static_cast<int>(LocManager::Instance->CurrentLanguage())};
}

void CharacterSelect::updateAbilities() {
    const int earned = currentUpgradeableFish ? currentUpgradeableFish->TankLevel() : 0;
    // With a tank level of 2, marks 0 and 1 are filled and mark 2 is not; without a fish all are
    // empty.
    for (int i = 0; i < std::ssize(abilityAnimators); ++i)
        abilityAnimators[i]->SetBool(AbilityMarkAnimation::Parameter::Filled, i < earned);
}

void CharacterSelect::UpdateCharacterSelectButton() {
    if (!currentCharArt) return;
    const bool selected = IsSelected(*currentCharArt);
    // A selected character never counts as locked, so at most one of the three controls shows.
    // None shows for a locked character that ads cannot unlock.
    const bool locked = !selected && !IsUnlocked(currentCharArt->name);
    const bool byAds = currentCharArt->IsUnlockedByAds();
    selectedButton->SetActive(selected);
    selectButton->Owner().SetActive(!selected && !locked);
    adPurchaseButton->Owner().SetActive(locked && byAds);
    const int adsWatched = Preferences::GetInt(AdsWatchedKey(*currentCharArt));
    adPurchaseText->SetText(fmt::format("{}/{}", adsWatched, currentCharArt->AdCost));
    ShowLevel();
    CheckForInsufficientFood();
}

void CharacterSelect::ShowLevel() {
    const FishTankSwimmingFish* fish = currentUpgradeableFish.Get();
    // Level, compared with the number of art levels, decides whether the fish is grown, while the
    // text shows TankLevel plus one: tank level 1 reads LEVEL 2, and a locked character reads
    // LEVEL 1.
    const bool grown = fish && fish->Level() >= currentCharArt->artObj->LevelCount();
    maxLevelLabel->SetActive(grown);
    numLevelText->Owner().SetActive(!grown);
    if (!grown) Translate(*numLevelText, fmt::format("LEVEL {}", fish ? fish->TankLevel() + 1 : 1));
}

void CharacterSelect::SelectCharacter() {
    SelectCharacter(currentCharArt->name);
}

// An unknown name changes nothing. The lock is not checked here: the select button shows only for
// unlocked characters, and CountAdFor unlocks before it selects.
void CharacterSelect::SelectCharacter(std::string_view charName) {
    for (int i = 0; i < CharacterArtLoader::Count(); ++i) {
        const CharacterLoaderScriptable& character = *CharacterArtLoader::GetArtObj(i);
        if (character.name != charName) continue;
        KeepWornArt(character);
        Preferences::SetString(StaticStrings::selectedCharacter, charName);
        Player::instance->SetNewArt(*character.artObj);
        MoveTickTo(i);
        Sound::Play(GameSound::UI_Select_T);
        UpdateCharacterSelectButton();
        return;
    }
}

void CharacterSelect::PurchaseCharacterAds() {
    // The character is captured when the ad starts, so the ad counts for it even if another one
    // has been centred by the time it ends.
    AdController::ShowRewardedAd([self = Ref(this), character = currentCharArt] { self->CountAdFor(*character); });
}

void CharacterSelect::CountAdFor(const CharacterLoaderScriptable& character) {
    const std::string key = AdsWatchedKey(character);
    const int watched = SaturatingAdd(Preferences::GetInt(key), 1);
    Preferences::SetInt(key, watched);
    Preferences::Commit();
    // With a cost of 3, two ads are only counted and the third unlocks and selects. A stored count
    // already above the cost also unlocks at the next ad.
    if (watched >= character.AdCost) {
        AddUnlockedCharacter(character.name, character.characterRarity);
        SelectCharacter(character.name);
    }
    ShowCurrentCharacter();
}

void CharacterSelect::ShowAbilityInfo(int abilityID) {
    Sound::Play(GameSound::UI_Tab);
    PopupWindowUI::PopupInfo info{.confirmButtonText = "Okay!", .popupId = PopupIDs::SingleOption};
    if (const Ability* ability = FindAbility(abilityID)) {
        info.title = ability->title;
        info.message = ability->message;
        info.imageSprite = ability->Icon().Get();
    }
    PopupWindowUI::instance->PopupOrQueue(std::move(info));
}

void CharacterSelect::JumpToShop() {
    FishTank::instance->SetFishtankCamera(CameraPositions::Shop);
    ScreenScroller::Instance->SetCurrentPanel(PanelID::Shop);
}

// Feeding

void CharacterSelect::CheckForInsufficientFood() {
    const FishTankSwimmingFish* fish = currentUpgradeableFish.Get();
    // No fish leaves the bar empty and a fish with all evolutions leaves it full; neither has
    // anything to feed. The full bar does not start another evolution, because IsReadyToEvolve
    // checks the level as well.
    if (!fish || fish->TankLevel() >= kEvolutions) {
        targetFillValue = fish ? 1 : 0;
        feedButton->Owner().SetActive(false);
        return;
    }

    // The tank's discount can bring the need below what has been fed already.
    const int need = FoodForNextEvolution(*fish);
    // With 80 fed and a need that fell from 100 to 75, fed becomes 75: the next feed is 0, the
    // bar's target is 1 and the fish evolves without more food.
    const int fed = std::max(0, std::min(fish->fishFoodUsed, need));
    // The last feed takes only what is missing: with 95 of 100 fed and 10 per feed, it is 5.
    feedAmount = std::min(feedAmountPerFeed, need - fed);
    feedAmountText->SetNumber(feedAmount);
    // A need of 0 goes to the full bar, which also avoids dividing by it.
    targetFillValue = fed < need ? static_cast<float>(fed) / static_cast<float>(need) : 1;

    const bool affordable = Inventory::Currencies.Get(currencyType) >= feedAmount;
    if (affordable && fish->Level() >= currentCharArt->artObj->LevelCount()) return;
    feedButton->Owner().SetActive(true);
    feedButton->SetInteractable(affordable);
    feedButtonCanvasGroup->SetAlpha(affordable ? 1 : disabledFeedButtonAlpha);
}

void CharacterSelect::Feed() {
    if (!currentUpgradeableFish || !Spend(*this, currencyType, feedAmount, "FishFeed")) return;
    Log::Info("Feeding ");
    Undo::Keep(*currentUpgradeableFish, currentUpgradeableFish->fishFoodUsed);
    currentUpgradeableFish->fishFoodUsed += feedAmount;
    currentUpgradeableFish->SaveFishState();
    Sound::Play(GameSound::UI_Purchase);
    Leaderboards::PostAchievement(Achievement::FeedFish, 100);
    // Recomputes the size of the next feed and the bar's target from the new total; the evolution
    // itself is left to OnFrame.
    UpdateCurrentCharacter(currentCharacterID);
}

// The page also runs beside the current one, where its overlay would take the navigation bar away unseen.
bool CharacterSelect::IsReadyToEvolve() const {
    // Both fill values must be full: the target says that enough food was fed, and the shown value
    // makes the evolution wait until the bar has got there, 20 frames from empty. The comparison
    // allows for rounding from the repeated steps.
    return currentUpgradeableFish && currentUpgradeableFish->TankLevel() < kEvolutions && targetFillValue >= 1 &&
           NearlyEqual(currentLevelFillValue, 1) &&
           ScreenScroller::Instance->GetCurrentPanel() == PanelID::CharacterSelect;
}

void CharacterSelect::ShowLevelUpOverlay() {
    // Closing the overlay leaves its model in place, so the one from the previous evolution is
    // removed here.
    if (levelUpCharacter) levelUpCharacter->DestroyNow();
    levelUpCharacter = Showcase::AddModel(*currentCharArt, *characterLevelUpContainer, charScale);
    Sound::Play(GameSound::UI_Upgrade);
    // Still the level before the evolution: a fish at 0 gets Speed Boost, one at 1 Health Boost.
    if (const Ability* ability = FindAbility(currentUpgradeableFish->TankLevel())) {
        levelUpAbilityIcon->SetSprite(ability->Icon().Get());
        Translate(*levelUpAbilityTitle, ability->title);
    }
    Showcase::SetOverlay(*fishLevelUpOverlay, true);
}

void CharacterSelect::LevelUpOverlayComplete() {
    Showcase::SetOverlay(*fishLevelUpOverlay, false);
}
