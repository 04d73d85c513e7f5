#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AnchoredRect;
class UI_FTUEMapButton;
class UI_FTUEScreen;

/// The tutorial screens that code asks for by key.
namespace FTUEScreens {
inline constexpr std::string_view kEggsperience = "FTUE_Eggs_Eggsperience";
inline constexpr std::string_view kEggReady = "FTUE_HatchEgg_EggReady";
inline constexpr std::string_view kClaimEgg = "FTUE_HatchEgg_ClaimEgg";
inline constexpr std::string_view kTapHatchButton = "FTUE_HatchEgg_TapHatchButton";
inline constexpr std::string_view kGenerateCoins = "FTUE_Tank_GenerateCoins";
inline constexpr std::string_view kCollectCoins = "FTUE_Tank_CollectCoins";
inline constexpr std::string_view kFeedFish = "FTUE_Feeding_FeedFish";
}  // namespace FTUEScreens

/// The tutorial. It sits on the screen `FTUE` and shows each of its tutorial screens once, one at a time.
///
/// The screens form chapters. One whose end was reached is bookmarked; one that was left half way is replayed from its
/// first screen at the next launch.
class FTUEManager : public Component {
public:
    /// The buttons that a screen can point at.
    enum class FTUEButtons {
        None = -1,
        TapToPlay,
        EOREggHatch,
        ClaimEgg,
        TapPodium,
        UnlockEgg,
        TankButton,
        TankCollect,
        FishScreenButton,
        BuyFoodButton,
        HundredFoodButton,
        FeedFishButton,
        ClaimCharacterButton,
        TankCollectOptionsPanel,
        PlayButton,
    };

    /// The way an arrow points.
    enum class ArrowTypes { None = -1, Downward, Upward, Left, Right };

    /// Only a chapter that plays automatically is resumed at launch.
    enum class BookmarkTriggerType { None, AutomaticallyPlay, Standalone };

    /// The stored flags; the first and last are followed by a screen's key.
    static constexpr std::string_view PreferenceKey = "FTUE_Finished_";
    static constexpr std::string_view PreferenceKeyAll = "FTUE_Finished_All";
    static constexpr std::string_view PreferenceBookmark = "FTUE_BOOKMARK_";

    static inline Ref<FTUEManager> instance;

    static void Describe(TypeInfo<FTUEManager>& type);

    // Showing

    /// True when the screen came up, false when it has been shown before.
    bool ShowScreenIfNecessary(std::string_view screenKey);

    /// Closes the current screen and brings up its follow-up; false when there was none to complete.
    bool CompleteFTUEScreenIfNecessary();

    /// Resumes the first unfinished chapter, at launch.
    void ShowAppropriateChapter();

    /// Ends the tutorial, and gives the game back as it was before the current screen.
    void SkipAll();

    /// Replaces what confirming the current screen's popup does, whether that is on show or still waiting.
    void SetConfirmCallback(std::function<void()> callback);

    bool IsScreenBeingShown() const { return static_cast<bool>(currentScreen); }
    UI_FTUEScreen* CurrentScreen() const;
    UI_FTUEScreen* LastScreenShown() const;

    // Progress

    bool HasScreenAlreadyBeenShown(std::string_view screenKey) const;
    bool IsFTUECompleted() const;

    /// The first time for a key, this sends its analytics event.
    void SetScreenAsShown(std::string_view screenKey, bool save);
    void SetScreenAsNotShown(std::string_view screenKey, bool save);

    /// Bookmarks the chapter under way and stores the inventory with it.
    void Save();
    void SaveBookmark();
    void ResetChapter(const UI_FTUEScreen& startingScreen);
    void CompleteAllChapters();
    void SetAllComplete();
    void CompleteAllScreensTo(std::string_view screenToStopBefore);

    /// Forgets which screens were shown; the bookmarks stay.
    void ResetAll();

    // Pointing

    /// Enters a button from outside the screens. A tag that is taken stays as it is.
    void SubscribeFUTEMapButton(FTUEButtons button, UI_FTUEMapButton& mapButton);
    AnchoredRect& GetHighlightLocatorForButton(FTUEButtons button) const;
    SceneObject& GetArrowLocatorForButton(FTUEButtons button) const;

    /// An overlay is a child of the current screen, and comes and goes with it.
    SceneObject& SpawnOverlay(const SceneObject& original);
    void SpawnHighlight(FTUEButtons button);
    void SpawnArrow(ArrowTypes type, FTUEButtons button, float distance);
    void SpawnArrow(ArrowTypes type, SceneObject& locator, float distance, Vec3 offset);

private:
    void OnWake() override;

    void Init();
    void IndexButtons(SceneObject& root);
    void IndexScreens(SceneObject& root);

    UI_FTUEScreen* FindScreen(std::string_view screenKey) const;
    UI_FTUEScreen* FirstUnfinishedChapter() const;
    UI_FTUEMapButton& MappedButton(FTUEButtons button) const;

    Ref<SceneObject> highlightTemplate;
    Ref<SceneObject> arrowTemplate;

    /// Every screen and its key, in the order of the scene.
    std::vector<Ref<UI_FTUEScreen>> allScreens;
    std::vector<std::string> screenKeys;
    std::vector<Ref<UI_FTUEScreen>> bookmarkScreens;
    std::map<FTUEButtons, Ref<UI_FTUEMapButton>> ftueButtonMap;
    Ref<UI_FTUEScreen> currentScreen;
    std::string currentScreenKey;
    Ref<UI_FTUEScreen> lastScreenShown;
};
