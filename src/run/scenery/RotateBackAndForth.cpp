/*
 * Swings the object on a sine around its starting angles; a swivelAmount of 10 keeps y within 10
 * degrees of them.
 */
#include "run/scenery/RotateBackAndForth.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void RotateBackAndForth::Describe(TypeInfo<RotateBackAndForth>& type) {
    type.Field("speed", &RotateBackAndForth::speed);
    type.Field("swivelAmount", &RotateBackAndForth::swivelAmount);
}

void RotateBackAndForth::OnFrame() {
    currentSwivel.y = std::sin(currentValue) * swivelAmount;
    Owner().SetLocalAngles(origEulerAngles + currentSwivel);
    currentValue += speed * Clock::FrameTime();
}
