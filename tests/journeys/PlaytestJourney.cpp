/*
 * Sends malformed commands, expects each to throw, and checks that the frame count still stands at
 * 60 afterwards.
 */
#include "engine/base/Error.h"
#include "support/Journey.h"

using Playtest = Journey;

TEST_F(Playtest, AnswersABadCommandWithAnErrorAndGoesOn) {
    Launch();
    for (const char* command :
         {"", "dance", "step", "step -1", "step x", "touch poke 1 1", "key down F13", "clock nan"}) {
        EXPECT_THROW(Send(command), Error) << command;
    }
    EXPECT_EQ(State()["frame"], 60);
}
