#pragma once

#include <gtest/gtest.h>

namespace FreshProcess {

/// Puts every process-wide store, event and flag of the game back where a fresh process has them: the event hub, the
/// inventory, the ad requests, the screen's shape, the run's state and its input events, the services' singletons.
/// The engine puts back its own as it is taken down, all but the count of escaped errors, which is zeroed here. Only
/// while no engine is up.
void Restore();

}  // namespace FreshProcess

/// A test that begins as a launch does, on a process with nothing left behind by the tests before it, and that leaves
/// nothing behind, however it ends. Every test base derives from it, so a test that runs the game needs no more.
class FreshProcessTest : public testing::Test {
protected:
    FreshProcessTest() { FreshProcess::Restore(); }
    ~FreshProcessTest() override { FreshProcess::Restore(); }
};
