#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/PanelID.h"

class AnchoredRect;
class Panel;
class TouchGestures;

/// The menu pages, side by side and one screen apart. They follow a swiping finger and ease to the current page; only
/// that page and its neighbours are on.
class ScreenScroller : public Component {
public:
    static inline Ref<ScreenScroller> Instance;

    static void Describe(TypeInfo<ScreenScroller>& type);

    /// Turns to a page. An id that is no page leaves the current one.
    void SetCurrentPanel(PanelID id);
    PanelID GetCurrentPanel() const;
    void RefreshCurrentPanel();
    void DisableAllScreens();

    /// The rate at which the pages ease; about 10.
    float ScrollSpeed() const { return scrollSpeed; }

    bool scrollEnabled = true;
    /// The finger's drag in screen widths, positive to the right.
    float offset = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    Routine LateStart();

    bool IsCovered() const;
    bool IsPressOnPages() const;
    void FollowGesture();
    void Drag();
    void TurnBy(int pages);
    /// Pages that a swipe brings next to the new one wait for the pages to arrive.
    void MakeCurrent(int index, bool enableNow);
    void Ease();
    void PlacePages();
    float LeftEdge(int index) const;
    void SetLeftEdge(int index, float x);
    void EnableCurrentAndNeighbours();
    void EnableOnlyRange(int first, int last);
    Panel& Page(int index) const;
    int PageCount() const { return static_cast<int>(scrollPanelList.size()); }

    PanelID startPanel = PanelID::MainMenu;
    Ref<TouchGestures> touchGestures;
    float scrollSpeed = 10;
    /// From left to right.
    std::vector<Ref<Panel>> scrollPanelList;
    /// The pages' rectangles, in the same order.
    std::vector<Ref<AnchoredRect>> scrollRectTransList;
    /// No gestures at all, and only the current page stays on.
    bool forceDisableScroll = false;

    bool scrolling = false;
    /// The present press landed on something that lies over the pages.
    bool pressIsElsewhere = false;
    int currentPanelIndex = 0;
    int prevPanelIndex = 0;
    /// The left anchor last given to a page, in screen widths from the left edge.
    float targetMinPosX = 0;
};
