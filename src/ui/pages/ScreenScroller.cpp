/*
 * Lays the pages side by side and slides between them by moving their horizontal anchors: page i
 * rests at i - currentPanelIndex, in page widths. On a frame, FollowGesture may drag the pages or
 * turn to a neighbour, and Ease then brings them towards rest while scrolling is set.
 * SetCurrentPanel and TurnBy both change the page through MakeCurrent. PanelManager knows which
 * pages are on, and the pager switches them by comparing that with the range it wants. OnWake must
 * collect the rectangles before a page can be placed.
 */
#include "ui/pages/ScreenScroller.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Interface.h"
#include "ui/pages/SwipePage.h"
#include "ui/pages/TouchGestures.h"
#include "ui/pages/UIMainNav.h"
#include "ui/panels/Panel.h"
#include "ui/panels/PanelManager.h"

namespace {

/// In screen widths.
constexpr float kArrivalDistance = 0.001f;

}  // namespace

void ScreenScroller::Describe(TypeInfo<ScreenScroller>& type) {
    type.Field("startPanel", &ScreenScroller::startPanel);
    type.Field("touchGestures", &ScreenScroller::touchGestures);
    type.Field("scrollSpeed", &ScreenScroller::scrollSpeed);
    type.Field("scrollPanelList", &ScreenScroller::scrollPanelList);
    type.Field("scrollEnabled", &ScreenScroller::scrollEnabled);
    type.Field("forceDisableScroll", &ScreenScroller::forceDisableScroll);
    type.Method("SetCurrentPanel", &ScreenScroller::SetCurrentPanel);
    type.Method("RefreshCurrentPanel", &ScreenScroller::RefreshCurrentPanel);
    type.Method("DisableAllScreens", &ScreenScroller::DisableAllScreens);
}

void ScreenScroller::SetCurrentPanel(PanelID id) {
    const auto found = std::ranges::find(scrollPanelList, id, [](const Ref<Panel>& page) { return page->Id(); });
    // An id that is not among the pages falls back on the current one, so the call then amounts to
    // a refresh.
    const int index =
        found == scrollPanelList.end() ? currentPanelIndex : static_cast<int>(found - scrollPanelList.begin());
    // Going from page 1 to page 3 puts 1 to 3 on here, and MakeCurrent then goes over to page 3
    // and its neighbours.
    EnableOnlyRange(std::min(index, prevPanelIndex), std::max(index, prevPanelIndex));
    prevPanelIndex = index;
    MakeCurrent(index, true);
}

PanelID ScreenScroller::GetCurrentPanel() const {
    return Page(currentPanelIndex).Id();
}

void ScreenScroller::RefreshCurrentPanel() {
    SetCurrentPanel(GetCurrentPanel());
}

void ScreenScroller::DisableAllScreens() {
    for (const Ref<Panel>& page : scrollPanelList) {
        // currentPanelIndex stays as it is. With its page off, IsCovered holds and the pager stops
        // following gestures.
        if (page->Owner().IsActive()) PanelManager::Instance->DisableScreen(page->Id());
    }
}

void ScreenScroller::OnWake() {
    if (!Instance) Instance = this;
    // Runs parallel to scrollPanelList: an index means the same page in both, so they must keep
    // the same order and length.
    scrollRectTransList.clear();
    for (const Ref<Panel>& page : scrollPanelList) scrollRectTransList.push_back(page->Owner().Require<AnchoredRect>());
}

void ScreenScroller::OnStart() {
    StartRoutine(LateStart());
}

void ScreenScroller::OnFrame() {
    // The flag stops gestures but not Ease, so a page chosen through SetCurrentPanel still slides
    // in.
    if (!forceDisableScroll) FollowGesture();
    if (scrolling) Ease();
}

Routine ScreenScroller::LateStart() {
    co_await Wait::EndOfFrame();
    for (const Ref<Panel>& page : scrollPanelList) PanelManager::Instance->EnableScreen(page->Id());
    SetCurrentPanel(startPanel);
    // In place already for the frame that draws them first.
    PlacePages();
    co_await Wait::EndOfFrame();
    PlacePages();
}

/// Whether a run or another screen has taken the place of the pages, as each switches off the current page or the
/// navigation bar. The pager then leaves every page as it is.
bool ScreenScroller::IsCovered() const {
    const PanelManager& screens = *PanelManager::Instance;
    return !screens.IsScreenStaying(GetCurrentPanel()) || !screens.IsScreenStaying(PanelID::MainNav);
}

// The navigation and currency bars lie over the pages and turn them too; a popup or a dialog does not.
bool ScreenScroller::IsPressOnPages() const {
    const SceneObject* hit = Interface::ObjectAt(Input::PointerPosition());
    // A press that hits nothing counts as one on the pages.
    if (!hit || hit->FindAbove<ScreenScroller>() == this) return true;
    const Panel* screen = hit->FindAbove<Panel>();
    return screen && (screen->Id() == PanelID::MainNav || screen->Id() == PanelID::Currency);
}

void ScreenScroller::FollowGesture() {
    using enum TouchGestures::GestureTypes;
    const bool covered = IsCovered();
    // Decided at the press and kept until the next one, so a drag begun on a popup stays ignored
    // even if the finger moves onto the pages.
    if (Input::PointerWentDown()) pressIsElsewhere = covered || !IsPressOnPages();
    const bool listening = !covered && !pressIsElsewhere;
    if (!listening) touchGestures->Cancel();

    const TouchGestures::GestureTypes gesture = listening ? touchGestures->UpdateGestures() : None;
    if (gesture == None) {
        if (offset == 0) return;
        // The pages themselves stay where the drag left them, and Ease carries them back from
        // there.
        offset = 0;
        UIMainNav::Instance->SetButtonHighlighted(GetCurrentPanel());
        scrolling = true;
    } else if (touchGestures->EndedByRelease()) {
        // A swipe to the left uncovers the page on the right, which has the next higher index.
        TurnBy(gesture == SwipeLeft ? 1 : -1);
    } else if (gesture == Dragging && offset != 0) {
        Drag();
    }
}

// The last page does not move any further; the first can be pulled, and springs back.
void ScreenScroller::Drag() {
    // A negative offset would pull the last page to the left and open a gap at its right.
    if (currentPanelIndex == PageCount() - 1 && offset < 0) offset = 0;
    // OnFrame calls Ease after this, which would clear the offset and pull the pages away from the
    // finger.
    scrolling = false;
    PlacePages();
}

// The pages that a swipe brings next to the new one come on when the pages arrive. The new one is on already, unless
// a second swipe came before they did: it comes on at once, so as not to slide in blank.
void ScreenScroller::TurnBy(int pages) {
    const int index = currentPanelIndex + pages;
    // There is no wrapping round. A swipe past either end leaves the offset alone, and the next
    // frame without a gesture clears it and eases the page back.
    if (index < 0 || index >= PageCount()) return;
    if (!PanelManager::Instance->IsScreenStaying(Page(index).Id()))
        PanelManager::Instance->EnableScreen(Page(index).Id());
    MakeCurrent(index, false);
}

void ScreenScroller::MakeCurrent(int index, bool enableNow) {
    const int old = std::exchange(currentPanelIndex, index);
    UIMainNav::Instance->SetButtonHighlighted(GetCurrentPanel());
    if (enableNow) EnableCurrentAndNeighbours();
    // Set even when the index has not changed: Ease then settles the pages and switches the
    // neighbours on.
    scrolling = true;

    // A refresh raises onCurrent again but not onLeft. Listeners to either already get the new
    // page from GetCurrentPanel.
    if (const auto* left = Page(old).Owner().Find<SwipePage>(); left && old != index) left->onLeft.Raise();
    if (const auto* reached = Page(index).Owner().Find<SwipePage>()) reached->onCurrent.Raise();
}

void ScreenScroller::Ease() {
    // The present edges already contain the drag, so easing starts from them and needs the offset
    // no more.
    offset = 0;
    const float share = SmoothStep(Clock::FrameTime() * scrollSpeed);
    for (int i = 0; i < PageCount(); ++i) {
        targetMinPosX = static_cast<float>(i - currentPanelIndex);
        // Moves by a share of what is left: at a share of 0.5, an edge 1 away is 0.5, 0.25 and
        // then 0.125 away. It may not land exactly, hence the arrival distance.
        SetLeftEdge(i, Mix(LeftEdge(i), targetMinPosX, share));
    }

    const int last = PageCount() - 1;
    // The last page stands for the others, which move by the same share.
    if (std::abs(LeftEdge(last) - static_cast<float>(last - currentPanelIndex)) >= kArrivalDistance) return;
    scrolling = false;
    // A run may start during the slide, and without this test the arrival would switch pages back
    // on over it.
    if (!IsCovered()) EnableCurrentAndNeighbours();
}

void ScreenScroller::PlacePages() {
    for (int i = 0; i < PageCount(); ++i) {
        // With page 2 current and an offset of 0.3, page 2 lies at 0.3 and page 1 at 0.3 - 1 =
        // -0.7.
        targetMinPosX = offset + static_cast<float>(i - currentPanelIndex);
        SetLeftEdge(i, targetMinPosX);
    }
}

float ScreenScroller::LeftEdge(int index) const {
    return scrollRectTransList.at(static_cast<size_t>(index))->AnchorMin().x;
}

void ScreenScroller::SetLeftEdge(int index, float x) {
    AnchoredRect& rect = *scrollRectTransList.at(static_cast<size_t>(index));
    // The right anchor is one more than the left, which keeps the page as wide as its parent. The
    // vertical anchors are kept.
    rect.SetAnchors({x, rect.AnchorMin().y}, {x + 1, rect.AnchorMax().y});
}

void ScreenScroller::EnableCurrentAndNeighbours() {
    // With scrolling forced off no swipe can reach the neighbours, so they are not kept on.
    const int reach = forceDisableScroll ? 0 : 1;
    EnableOnlyRange(currentPanelIndex - reach, currentPanelIndex + reach);
}

void ScreenScroller::EnableOnlyRange(int first, int last) {
    for (int i = 0; i < PageCount(); ++i) {
        // The range may run past the ends: -1 to 1 matches just pages 0 and 1.
        const bool wanted = i >= first && i <= last;
        // Pages already in the wanted state are skipped, so they are not enabled or disabled a
        // second time.
        if (wanted == PanelManager::Instance->IsScreenStaying(Page(i).Id())) continue;
        if (wanted) {
            PanelManager::Instance->EnableScreen(Page(i).Id());
        } else {
            PanelManager::Instance->DisableScreen(Page(i).Id());
        }
    }
}

Panel& ScreenScroller::Page(int index) const {
    // A negative index becomes a huge size_t, so at() throws for it as for one past the end.
    return *scrollPanelList.at(static_cast<size_t>(index));
}
