/*
 * Checks which listeners an Event calls when the list changes while it is being raised.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace {

struct Ear {
    void Hear(int value) { sum += value; }
    void HearTwice(int value) { sum += 2 * value; }

    int sum = 0;
};

}  // namespace

TEST(Events, ListenersAreToldApartByFunctionAndTargetAndMayChangeDuringARaise) {
    Ear left;
    Ear right;
    Event<int> event;
    event.Add([&](int) {
        event.Remove(&left, &Ear::Hear);
        event.Add(&right, &Ear::HearTwice);
    });
    event.Add(&left, &Ear::Hear);
    event.Add(&left, &Ear::HearTwice);
    event.Add(&right, &Ear::Hear);
    event.Raise(1);
    // Hear was removed before its turn and is skipped, leaving 2 * 1; right's HearTwice, added
    // during the raise, has to wait for the next one.
    EXPECT_EQ(left.sum, 2);
    EXPECT_EQ(right.sum, 1);
}
