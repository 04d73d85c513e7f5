/*
 * Loads small interface layouts from JSON text, drives some of them with a simulated finger, and
 * checks rectangles on screen, click counts or the triangles of the last frame. Every test starts
 * from Show. A change made directly to the scene needs a Step before the drawn frame reflects it.
 * TakeTally gives the clicks since its previous call, so the order of its calls matters. The
 * expected numbers rest on a 540 by 960 canvas with y pointing up and its centre at (270, 480).
 */
#include "engine/base/Error.h"
#include "engine/device/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"

namespace {

void ExpectNear(const Rect& rect, const Rect& expected) {
    EXPECT_LT((rect.Min() - expected.Min()).Length() + (rect.Size() - expected.Size()).Length(), 0.01f)
        << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
}

// Each triangle adds half the cross product of two of its sides, and the absolute value makes the
// winding irrelevant. Overlaps count twice and no clip is applied, so the sum is the visible area
// only while a single unclipped image is drawn.
float DrawnArea() {
    const DrawList& list = Graphics::LastFrame();
    float area = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](size_t n) { return list.Vertices()[list.Indices()[i + n]].position; };
        const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

}  // namespace

using Toolkit = CanvasTest;

TEST_F(Toolkit, RectanglesFollowTheirAnchorsThroughEveryWindowShape) {
    // Margins run left, top, right, bottom, so the page starts at (10, 40) and loses 40 in width
    // and 60 in height. Plain has no rectangle, so Corner must anchor to Page through it: its
    // lower left is 30 + 100 from the right and 20 + 50 from the top.
    Show(R"({"Page": {"AnchoredRect": {"anchor": "stretch", "margins": [10, 20, 30, 40]}, "children": {
               "Plain": {"children": {
                 "Corner": {"AnchoredRect": {"anchor": "top-right", "pivot": [1, 1], "size": [100, 50]}}}}}}})");
    // The scale is the smaller of width / 540 and height / 960: 1080 by 2340 gives min(2, 2.44) =
    // 2.
    const struct {
        int width, height;
        float scale;
    } windows[] = {{540, 960, 1}, {1080, 2340, 2}, {768, 1024, 1024 / 960.0f}, {1200, 480, 0.5f}};
    for (const auto [width, height, scale] : windows) {
        Display::SetSize(width, height);
        const Vec2 size = Display::Size();
        ExpectNear(Part<AnchoredRect>("Page").ScreenRect(), {Vec2(10, 40) * scale, size - Vec2(40, 60) * scale});
        ExpectNear(Part<AnchoredRect>("Page/Plain/Corner").ScreenRect(),
                   {size - Vec2(130, 70) * scale, Vec2(100, 50) * scale});
    }
}

TEST_F(Toolkit, AnUnknownAnchorFailsTheLoad) {
    EXPECT_THROW(Show(R"({"Odd": {"AnchoredRect": {"anchor": "middle-ish"}}})"), ContentError);
}

TEST_F(Toolkit, ARowCentresItsActiveChildrenAndCanTakeTheirLength) {
    // The row's length is 5 + 30 + 10 + 60 + 5 = 110, centred on 270, so it starts at 215. The
    // inactive child adds neither length nor spacing, and the children's own pivot and anchor do
    // not shift them.
    Show(R"({"Row": {"AnchoredRect": {"size": [0, 20]}, "RowLayout": {"spacing": 10, "padding": 5, "fitContent": true},
               "children": {"A": {"AnchoredRect": {"size": [30, 20], "pivot": [0, 0.5]}},
                            "Off": {"active": false, "AnchoredRect": {"size": [500, 20]}},
                            "B": {"AnchoredRect": {"anchor": "left", "size": [60, 20]}}}}})");
    ExpectNear(Part<AnchoredRect>("Row").ScreenRect(), {215, 470, 110, 20});
    ExpectNear(Part<AnchoredRect>("Row/A").ScreenRect(), {220, 470, 30, 20});
    ExpectNear(Part<AnchoredRect>("Row/B").ScreenRect(), {260, 470, 60, 20});
}

TEST_F(Toolkit, AButtonClicksOnlyForATapThatEndsOnItWhileItResponds) {
    Show(R"({"Group": {"CanvasGroup": {}, "children": {
               "Go": {"AnchoredRect": {"size": [200, 60]}, "Button": {"onClick": ["Tally.Add"]}}}},
             "Cover": {"active": false, "AnchoredRect": {"anchor": "stretch"}, "Image": {}}})");
    const auto clicksOfDrag = [&](Vec2 offset) {
        finger.Drag(kMiddle, offset);
        return TakeTally();
    };
    EXPECT_EQ(clicksOfDrag({5, 5}), 1);
    // The button reaches 30 up and 100 sideways from the middle, so this drag ends off it, while
    // the next ends on it and is still refused.
    EXPECT_EQ(clicksOfDrag({0, 50}), 0) << "slid off";
    EXPECT_EQ(clicksOfDrag({70, 0}), 0) << "swiped";

    finger.Down(kMiddle);
    Step(10);
    EXPECT_LT(At("Canvas/Group/Go").LocalScale().x, 1);
    Input::ReleaseAll();
    Step(10);
    EXPECT_EQ(At("Canvas/Group/Go").LocalScale().x, 1);
    EXPECT_EQ(TakeTally(), 0) << "cancelled";

    At("Canvas/Cover").SetActive(true);
    EXPECT_EQ(clicksOfDrag({}), 0) << "covered";
    At("Canvas/Cover").SetActive(false);

    // A group that is not interactable stops the click but still catches the pointer, until its
    // ray blocking is turned off as well.
    Part<CanvasGroup>("Group").SetInteractable(false);
    EXPECT_EQ(clicksOfDrag({}), 0) << "group is off";
    EXPECT_TRUE(Interface::IsPointerOver());
    Part<CanvasGroup>("Group").SetBlocksRays(false);
    EXPECT_FALSE(Interface::IsPointerOver());
}

TEST_F(Toolkit, AScrollViewClipsTapsTakesDragsFromItsButtonsCoastsAndStopsAtItsEnd) {
    Show(R"({"View": {"AnchoredRect": {"size": [200, 100]}, "ScrollView": {"content": "Content"}, "children": {
               "Content": {"AnchoredRect": {"size": [1000, 100]}, "Button": {"onClick": ["Tally.Add"]}}}}})");
    finger.Tap(kMiddle);
    EXPECT_EQ(TakeTally(), 1);
    // The point is within the content, which reaches 500 sideways, but outside the view, which
    // reaches 100.
    finger.Tap(kMiddle + Vec2(150, 0));
    finger.Drag(kMiddle, {-30, 0}, 3);
    EXPECT_EQ(TakeTally(), 0);

    const AnchoredRect& content = Part<AnchoredRect>("View/Content");
    Step(10);
    // The finger moved only 30, so the rest of the way is coasting.
    EXPECT_LT(content.AnchoredPosition().x, -60);
    finger.Drag(kMiddle, {-250, 20}, 4);
    StepSeconds(3);
    // The content can travel (1000 - 200) / 2 = 400 before its end meets the view's. It is as high
    // as the view, so y must not move at all.
    EXPECT_NEAR(content.AnchoredPosition().x, -400, 0.1);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(Part<ScrollView>("View").Velocity(), Vec2());
}

// The clip would throw their triangles away, so a sprite wholly outside it adds none.
TEST_F(Toolkit, AScrollViewDrawsOnlyTheSpritesThatReachIntoItsClip) {
    Show(R"({"View": {"AnchoredRect": {"size": [200, 100]}, "ScrollView": {"content": "Content"}, "children": {
               "Content": {"AnchoredRect": {"size": [1000, 100]}, "children": {
                 "Middle": {"scale": [40, 40, 1], "SpriteDrawable": {"sprite": "effects/particles/dot"}},
                 "Edge": {"position": [105, 0], "scale": [40, 40, 1], "SpriteDrawable": {"sprite": "effects/particles/dot"}},
                 "Far": {"position": [400, 0], "scale": [40, 40, 1], "SpriteDrawable": {"sprite": "effects/particles/dot"}}}}}}})");
    const auto spritesDrawn = [] { return Graphics::LastFrame().Vertices().size() / 4; };
    EXPECT_EQ(spritesDrawn(), 2);

    // The centres are now at -300, -195 and 100, so only Far still touches the clip, whose edge is
    // at 100.
    At("Canvas/View/Content").Require<AnchoredRect>().SetAnchoredPosition({-300, 0});
    Step();
    EXPECT_EQ(spritesDrawn(), 1);
    At("Canvas/View/Content").Require<AnchoredRect>().SetAnchoredPosition({-700, 0});
    Step();
    EXPECT_EQ(spritesDrawn(), 0);
}

TEST_F(Toolkit, FillsDrawTheirShareOfTheImage) {
    Show(R"({"Bar": {"AnchoredRect": {"size": [100, 100]}, "Image": {"fill": "Left"}, "Slider": {"fill": "."}},
             "Dial": {"active": false, "AnchoredRect": {"size": [100, 100]}, "Image": {"fill": "Radial"}}})");
    // The bar starts 50 left of the middle, so the tap is 30 of 100 along it, and 0.3 * 10000 =
    // 3000 is drawn.
    finger.Tap(kMiddle - Vec2(20, 0));
    EXPECT_NEAR(Part<Slider>("Bar").Value(), 0.3, 0.001);
    EXPECT_NEAR(DrawnArea(), 3000, 1);

    At("Canvas/Bar").SetActive(false);
    At("Canvas/Dial").SetActive(true);
    // At multiples of an eighth turn, a sweep round a square's centre covers equal shares of angle
    // and area: 0.125 gives a triangle of 50 * 50 / 2 = 1250.
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
        Part<Image>("Dial").SetFillAmount(amount);
        Step();
        EXPECT_NEAR(DrawnArea(), 10000 * amount, 1);
    }
}
