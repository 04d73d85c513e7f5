/*
 * Checks two scrolling lists, one that snaps to whole items and one that shrinks its items near
 * the edges. A small view is built from JSON, moved through the component or by a finger, and then
 * judged by the row's position, the reported index or the item's scale.
 */
#include <cmath>

#include "app/Game.h"
#include "engine/ui/AnchoredRect.h"
#include "support/CanvasTest.h"
#include "ui/lists/ScrollSnap.h"

class Lists : public CanvasTest {
protected:
    Lists() { AddMenuTypes(); }
};

TEST_F(Lists, ASnappingListReportsTheNearestItemWithHalvesToTheEvenOne) {
    Show(R"({"View": {"AnchoredRect": {"size": [100, 100]}, "ScrollView": {"content": "Row"}, "ScrollSnap": {},
               "children": {"Row": {"AnchoredRect": {"size": [1000, 100]}}}}})");
    int reported = -1;
    auto& snap = Part<ScrollSnap>("View");
    // Ten items of 100 in a row of 1000, with 9 as the last index. Item i is centred at x = 450 -
    // 100 * i, so item 3 lies at 150.
    snap.Init(1000, 100, 9, [&](int index) { reported = index; });
    snap.SetScrollPos(3);
    EXPECT_EQ(reported, 3);
    EXPECT_EQ(Part<AnchoredRect>("View/Row").AnchoredPosition().x, 150);

    finger.Down(kMiddle);
    // The moves add up from 150. At 200 the index is 2.5 and becomes 2, at 100 it is 3.5 and
    // becomes 4, and the two long pulls are held to 9 and 0.
    for (const auto& [move, index] : {std::pair{50.0f, 2}, {-100.0f, 4}, {-3000.0f, 9}, {6000.0f, 0}}) {
        finger.MoveBy({move, 0});
        EXPECT_EQ(reported, index) << move;
    }
}

// A jump to an item, and a list switched off while it glides, each leave one item exactly centred.
TEST_F(Lists, ASnappingListComesToRestOnAnItemWhateverCutsItsGlideShort) {
    Show(R"({"View": {"AnchoredRect": {"size": [100, 100]}, "ScrollView": {"content": "Row"}, "ScrollSnap": {},
               "children": {"Row": {"AnchoredRect": {"size": [1000, 100]}}}}})");
    auto& snap = Part<ScrollSnap>("View");
    snap.Init(1000, 100, 9, [](int) {});
    const auto& row = Part<AnchoredRect>("View/Row");
    const auto onAnItem = [&] { return std::fmod(row.AnchoredPosition().x - 450, 100.0f) == 0; };

    for (const bool jump : {true, false}) {
        snap.SetScrollPos(2);
        // Pulls the row from 250 to about 90, between item 3 at 150 and item 4 at 50, so that a
        // glide has to follow.
        finger.Drag(kMiddle, {-160, 0}, 4);
        Step();
        if (jump) {
            snap.SetScrollPos(5);
        } else {
            At("Canvas/View").SetActive(false);
            At("Canvas/View").SetActive(true);
        }
        StepSeconds(1);
        if (jump) {
            EXPECT_EQ(row.AnchoredPosition().x, -50);
        }
        EXPECT_TRUE(onAnItem()) << row.AnchoredPosition().x;
    }
}

TEST_F(Lists, ItemsShrinkAwayTowardTheEdges) {
    Show(R"({"Frame": {"AnchoredRect": {"size": [400, 100]},
               "ShrinkScrollEdgeItems": {"frameRect": ".", "containerRect": "Row"},
               "children": {"Row": {"AnchoredRect": {}, "children": {"Item": {"ScollShrinkItem": {}}}}}}})");
    // The row starts from the middle of a frame 400 wide, hence the 200 taken off. Both sides
    // behave alike: 80 and 320 are equally far from their edges and give 0.6. Beyond an edge the
    // scale stays at 0 and does not turn negative.
    for (const auto& [fromLeft, scale] :
         {std::pair{200.0f, 1.0f}, {80, 0.6f}, {50, 0}, {-40, 0}, {320, 0.6f}, {600, 0}}) {
        Part<AnchoredRect>("Frame/Row").SetAnchoredPosition({fromLeft - 200, 0});
        Step();
        EXPECT_NEAR(At("Canvas/Frame/Row/Item").LocalScale().x, scale, 0.001) << fromLeft;
    }
}
