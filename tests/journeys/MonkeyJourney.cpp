// With TILVANE_ENDURANCE=100 the two journeys play more than a million frames between them.

#include "support/MonkeyTest.h"

namespace {

class MonkeyJourney : public MonkeyTest {
protected:
    /// Each life starts from the save and lasts a few sessions, which end with a quit or a kill wherever the monkey
    /// happens to be. After the last, a run must still be within reach.
    void LiveFrom(const Json& save) {
        for (const int frames = Scaled(6000); FramesRomped() < frames && !HasFailure();) {
            StoreAll(save);
            for (int sessions = Between(0, 3); sessions > 0; --sessions) {
                LaunchAtRandom();
                Romp(Between(100, 3000));
                if (IsRunning()) OneIn(2) ? Quit() : Kill();
            }
            LaunchAtRandom();
            Romp(Between(100, 4000));
            if (!IsRunning()) LaunchAtRandom();
            FindTheWayToARun();
            Quit();
        }
        RecordProperty("frames", FramesRomped());
        RecordProperty("calls", Json(CallsTried()).dump());
    }
};

TEST_F(MonkeyJourney, CannotBreakANewGame) {
    LiveFrom(Json::object());
}

TEST_F(MonkeyJourney, CannotBreakARichGame) {
    LiveFrom(RichSave());
}

}  // namespace
