#include "run/scenery/RotateBackAndForth.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void RotateBackAndForth::Describe(TypeInfo<RotateBackAndForth>& type) {
    type.Field("speed", &RotateBackAndForth::speed);
    type.Field("swivelAmount", &RotateBackAndForth::swivelAmount);
}

void RotateBackAndForth::OnFrame() {
    Owner().SetLocalAngles(origEulerAngles + Vec3(0, std::sin(currentValue) * swivelAmount, 0));
    currentValue += speed * Clock::FrameTime();
}
