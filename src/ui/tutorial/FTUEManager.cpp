/*
 * Runs the tutorial: it indexes the screens and target buttons in the scene, shows one screen at a
 * time and records progress in the save. Waking fills the index, on which all lookups by key rest.
 * ShowAppropriateChapter starts the first unfinished automatic chapter, and
 * CompleteFTUEScreenIfNecessary then moves from screen to screen. Progress has three kinds of key:
 * one for each shown screen, a bookmark for each finished chapter, and one for the whole tutorial,
 * which stops all further showing. Highlights and arrows are spawned into the current screen, so
 * one must be showing.
 */
#include "ui/tutorial/FTUEManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Quenvale/Events/EventManager.h"
#include "core/names/GameAnimations.h"
#include "core/utility/DebugLogging.h"
#include "core/utility/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "run/flow/GameController.h"
#include "services/events/GameEvents.h"
#include "state/Inventory.h"
#include "state/SaveHandler.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/StickToOtherTransformsPosition.h"
#include "ui/tutorial/UI_FTUEHighlight.h"
#include "ui/tutorial/UI_FTUEMapButton.h"
#include "ui/tutorial/UI_FTUEScreen.h"

namespace {

constexpr DebugLogging kLogger(DebugLogging::DebugTypes::None);

/// Which side of the button an arrow sits on, and its animator's "Direction".
struct ArrowPose {
    FTUEManager::ArrowTypes type;
    Vec3 side;
    float direction;
};
constexpr std::array<ArrowPose, 4> kArrowPoses{{
    {FTUEManager::ArrowTypes::Upward, {0, -1, 0}, 0},
    {FTUEManager::ArrowTypes::Downward, {0, 1, 0}, 1},
    {FTUEManager::ArrowTypes::Right, {-1, 0, 0}, 2},
    {FTUEManager::ArrowTypes::Left, {1, 0, 0}, 3},
}};

std::string ShownKey(std::string_view screenKey) {
    return std::string(FTUEManager::PreferenceKey).append(screenKey);
}

// A chapter is known by its first screen. The mere presence of this key marks it as finished,
// whatever the value.
std::string BookmarkKey(const UI_FTUEScreen& firstScreen) {
    return std::string(FTUEManager::PreferenceBookmark).append(firstScreen.ScreenKey());
}

}  // namespace

void FTUEManager::Describe(TypeInfo<FTUEManager>& type) {
    type.Field("highlightTemplate", &FTUEManager::highlightTemplate);
    type.Field("arrowTemplate", &FTUEManager::arrowTemplate);
}

// Indexing

void FTUEManager::OnWake() {
    instance = this;
    Init();
}

// Fills the index once; a second call throws, as it would add every screen again.
void FTUEManager::Init() {
    if (!allScreens.empty()) throw Error("Init is being called multiple times on UIFTUEManager");

    // The search starts at the parent where there is one, so buttons and screens beside this
    // object are found too.
    SceneObject& root = Owner().Parent() ? *Owner().Parent() : Owner();
    IndexButtons(root);
    IndexScreens(root);
    if (allScreens.empty()) {
        throw Error("Could not find any child screens under '{}' with UIFTUEScreen component attached", Owner().Name());
    }
}

void FTUEManager::IndexButtons(SceneObject& root) {
    // Inactive objects are included, because screens and their buttons may be switched off when
    // the index is built.
    for (const auto& button : root.FindAllBelow<UI_FTUEMapButton>(Search::IncludeInactive)) {
        const FTUEButtons tag = button->ButtonToMap();
        // Each tag may belong to one button only. A single button tagged None is merely logged,
        // but a second one throws here as a duplicate.
        if (!ftueButtonMap.emplace(tag, button).second) {
            throw Error("Duplicate UIFTUEMapButtons are tagged as {}", EnumName(tag));
        }
        if (tag == FTUEButtons::None) {
            Log::Error("UIFTUEMapButton with name {} is marked as NONE", button->Owner().Name());
        }
    }
}

void FTUEManager::IndexScreens(SceneObject& root) {
    for (const auto& screen : root.FindAllBelow<UI_FTUEScreen>(Search::IncludeInactive)) {
        // Each screen is given its position in allScreens, from which ResetChapter later starts.
        screen->Init(static_cast<int>(allScreens.size()));
        // The check runs before the screen is added, or it would find itself.
        if (FindScreen(screen->ScreenKey())) {
            throw Error("Duplicate FTUE Screen found with name {}", screen->ScreenKey());
        }
        allScreens.push_back(screen);
        screenKeys.push_back(screen->ScreenKey());
        if (screen->OpensChapter()) bookmarkScreens.push_back(screen);
    }
}

UI_FTUEScreen* FTUEManager::FindScreen(std::string_view screenKey) const {
    const auto found = std::ranges::find(allScreens, screenKey, &UI_FTUEScreen::ScreenKey);
    return found == allScreens.end() ? nullptr : found->Get();
}

// Showing

bool FTUEManager::ShowScreenIfNecessary(std::string_view screenKey) {
    UI_FTUEScreen* wanted = FindScreen(screenKey);
    if (!wanted) throw Error("No screen found with name {}", screenKey);

    // Nothing could complete a screen that was added after this player finished.
    if (HasScreenAlreadyBeenShown(screenKey) || IsFTUECompleted()) return false;

    currentScreenKey = screenKey;
    currentScreen = wanted;
    // screenKeys and allScreens are filled side by side, so one index fits both. Every other
    // screen is switched off in the same pass.
    for (std::size_t i = 0; i < screenKeys.size(); ++i)
        allScreens[i]->Owner().SetActive(screenKeys[i] == currentScreenKey);

    // A layer that is on its way off would take the new screen with it.
    if (!PanelManager::Instance->IsScreenStaying(PanelID::FTUE)) PanelManager::Instance->EnableScreen(PanelID::FTUE);
    return true;
}

// Closes the current screen and moves on to its follow-up. The answer is false when there was
// nothing to complete.
bool FTUEManager::CompleteFTUEScreenIfNecessary() {
    if (IsFTUECompleted() || !currentScreen) return false;
    if (!FindScreen(currentScreenKey)) {
        throw Error("Invalid FTUE screen '{}' - check name in StaticStrings?", currentScreenKey);
    }

    // Held by reference, because currentScreen is emptied below while the screen is still needed.
    UI_FTUEScreen& screen = *currentScreen;
    screen.Owner().SetActive(false);
    // Has to come before the follow-up is tried, so that a screen naming itself as its follow-up
    // is not shown again.
    SetScreenAsShown(screen.ScreenKey(), true);
    // Closing a chapter writes its bookmark along with the inventory.
    if (screen.ClosesChapter()) Save();
    if (screen.IsLastFTUEScreen()) {
        PanelManager::Instance->DisableScreen(PanelID::FTUE);
        SetAllComplete();
    }
    // Cleared before the follow-up is shown, since ShowScreenIfNecessary sets both fields anew.
    lastScreenShown = std::exchange(currentScreen, nullptr);
    currentScreenKey.clear();

    // A follow-up that was shown before, or any after the last screen, would leave the layer up with nothing on it
    // that could ever complete it: the chapter ends there instead.
    const UI_FTUEScreen* next = screen.ScreenToShowOnComplete();
    if (!next || !ShowScreenIfNecessary(next->ScreenKey())) {
        PanelManager::Instance->DisableScreen(PanelID::FTUE);
        GameController::PopState();
    }
    // Confirming comes last, when the manager already points at the next screen or at none.
    screen.ConfirmPopup();
    return true;
}

void FTUEManager::ShowAppropriateChapter() {
    if (IsFTUECompleted()) return;
    if (const UI_FTUEScreen* first = FirstUnfinishedChapter()) {
        // A chapter that was broken off starts again from its first screen; without the reset, the
        // screens already seen would be refused.
        ResetChapter(*first);
        ShowScreenIfNecessary(first->ScreenKey());
    }
}

// The tutorial is marked complete even when no screen is up, but the game state is popped and the
// screen confirmed only if one was.
void FTUEManager::SkipAll() {
    PanelManager::Instance->DisableScreen(PanelID::FTUE);
    SetAllComplete();

    currentScreenKey.clear();
    if (const Ref<UI_FTUEScreen> screen = std::exchange(currentScreen, nullptr)) {
        screen->Owner().SetActive(false);
        GameController::PopState();
        screen->ConfirmPopup();
    }
}

// Applies to the screen showing now, so call it only after a screen has been shown.
void FTUEManager::SetConfirmCallback(std::function<void()> callback) {
    currentScreen->SetConfirmCallback(std::move(callback));
}

UI_FTUEScreen* FTUEManager::CurrentScreen() const {
    return currentScreen.Get();
}

UI_FTUEScreen* FTUEManager::LastScreenShown() const {
    return lastScreenShown.Get();
}

// Progress

bool FTUEManager::HasScreenAlreadyBeenShown(std::string_view screenKey) const {
    // The chest asks every frame, so the key is put together on the stack.
    fmt::memory_buffer key;
    key.append(PreferenceKey);
    key.append(screenKey);
    return SaveHandler::GetInt({key.data(), key.size()}) == 1;
}

bool FTUEManager::IsFTUECompleted() const {
    return SaveHandler::GetInt(PreferenceKeyAll) == 1;
}

void FTUEManager::SetScreenAsShown(std::string_view screenKey, bool save) {
    const std::string key(screenKey);
    // The event goes out only while the stored value is 0, so marking a screen twice reports it
    // once. After ResetChapter has put it back to 0, it is reported again.
    if (SaveHandler::GetInt(ShownKey(key)) == 0) {
        Quenvale::Events::EventManager::Fire(this, FTUEEvent{key, key, "COMPLETE"});
    }
    SaveHandler::SetInt(ShownKey(key), 1);
    kLogger.Log("Screen with key " + key + " has been set as shown");
    if (save) SaveHandler::Flush();
}

void FTUEManager::SetScreenAsNotShown(std::string_view screenKey, bool save) {
    SaveHandler::SetInt(ShownKey(screenKey), 0);
    if (save) SaveHandler::Flush();
}

void FTUEManager::Save() {
    SaveBookmark();
    Inventory::Save();
    SaveHandler::Flush();
}

// Marks the first unfinished automatic chapter as finished, so the next call to
// FirstUnfinishedChapter moves on to the one after it.
void FTUEManager::SaveBookmark() {
    if (const UI_FTUEScreen* first = FirstUnfinishedChapter()) {
        SaveHandler::SetInt(BookmarkKey(*first), 1);
        SaveHandler::Flush();
    }
}

// Clears the shown marks from the starting screen up to and including the first that closes a
// chapter: from index 4 with a closing screen at 6, that is 4, 5 and 6.
void FTUEManager::ResetChapter(const UI_FTUEScreen& startingScreen) {
    for (const auto& screen : std::span(allScreens).subspan(startingScreen.Index())) {
        SetScreenAsNotShown(screen->ScreenKey(), true);
        if (screen->ClosesChapter()) break;
    }
}

void FTUEManager::CompleteAllChapters() {
    for (const auto& first : bookmarkScreens) {
        if (!SaveHandler::HasKey(BookmarkKey(*first))) SaveHandler::SetInt(BookmarkKey(*first), 1);
    }
    SaveHandler::Flush();
}

// The screens are marked without saving one by one; CompleteAllChapters flushes the store once at
// the end.
void FTUEManager::SetAllComplete() {
    kLogger.Log("FTUE: All complete!");
    for (const std::string& key : screenKeys) SetScreenAsShown(key, false);
    SaveHandler::SetInt(PreferenceKeyAll, 1);
    CompleteAllChapters();
}

// Goes through the child objects in scene order and uses their names as screen keys. The named
// screen itself is not marked.
void FTUEManager::CompleteAllScreensTo(std::string_view screenToStopBefore) {
    for (const SceneObject* child : Owner().Children()) {
        if (child->Name() == screenToStopBefore) return SaveBookmark();
        SetScreenAsShown(child->Name(), false);
    }
    throw Error("Could not find screen '{}' to complete up to", screenToStopBefore);
}

void FTUEManager::ResetAll() {
    SaveHandler::DeleteKey(PreferenceKeyAll);
    for (const std::string& key : screenKeys) SaveHandler::DeleteKey(ShownKey(key));
    SaveHandler::Flush();
}

// Goes by the order in which the screens were found. Chapters with another trigger are passed
// over, even when unfinished.
UI_FTUEScreen* FTUEManager::FirstUnfinishedChapter() const {
    for (const auto& first : bookmarkScreens) {
        if (first->Trigger() != BookmarkTriggerType::AutomaticallyPlay) continue;
        if (!SaveHandler::HasKey(BookmarkKey(*first))) return first.Get();
    }
    return nullptr;
}

// Pointing

void FTUEManager::SubscribeFUTEMapButton(FTUEButtons button, UI_FTUEMapButton& mapButton) {
    // A tag that is already mapped keeps its first button, as emplace does not overwrite.
    ftueButtonMap.emplace(button, mapButton);
}

UI_FTUEMapButton& FTUEManager::MappedButton(FTUEButtons button) const {
    const auto found = ftueButtonMap.find(button);
    if (found == ftueButtonMap.end()) throw Error("No button mapped to {}", EnumName(button));
    return *found->second;
}

AnchoredRect& FTUEManager::GetHighlightLocatorForButton(FTUEButtons button) const {
    return MappedButton(button).HighlightLocator();
}

SceneObject& FTUEManager::GetArrowLocatorForButton(FTUEButtons button) const {
    return MappedButton(button).ArrowLocator().Owner();
}

// The copy becomes a child of the current screen and has its transform reset, so the template's
// own placement does not matter.
SceneObject& FTUEManager::SpawnOverlay(const SceneObject& original) {
    SceneObject& overlay = Scene::Copy(original, {&currentScreen->Owner()});
    Utils::ParentAndResetTransform(overlay, currentScreen->Owner());
    return overlay;
}

void FTUEManager::SpawnHighlight(FTUEButtons button) {
    AnchoredRect& locator = GetHighlightLocatorForButton(button);
    SceneObject& highlight = SpawnOverlay(*highlightTemplate);
    highlight.Require<UI_FTUEHighlight>().Init(locator);

    // It dims all around the button, so the screen's own words go over it.
    highlight.SetSiblingIndex(0);
}

void FTUEManager::SpawnArrow(ArrowTypes type, FTUEButtons button, float distance) {
    SpawnArrow(type, GetArrowLocatorForButton(button), distance, {});
}

void FTUEManager::SpawnArrow(ArrowTypes type, SceneObject& locator, float distance, Vec3 offset) {
    // None means that no arrow is wanted and is no error; any other type without a pose throws
    // before a copy is made.
    if (type == ArrowTypes::None) return;
    const auto pose = std::ranges::find(kArrowPoses, type, &ArrowPose::type);
    if (pose == kArrowPoses.end()) {
        throw Error("Unhandled FTUE Arrow Type '{}' coming from screen {}", static_cast<int>(type), currentScreenKey);
    }

    SceneObject& arrow = SpawnOverlay(*arrowTemplate);
    auto* stick = arrow.Find<StickToOtherTransformsPosition>();
    if (!stick) throw Error("Could not find StickToOtherTransformsPosition component on '{}'", arrow.Name());
    // With type Downward, a distance of 50 and an offset of {0, 10, 0}, the arrow follows the
    // locator at {0, 60, 0}.
    stick->Follow(locator, offset + pose->side * distance);
    arrow.Require<Animator>().SetFloat(TutorialArrowAnimation::Parameter::Direction, pose->direction);
}
