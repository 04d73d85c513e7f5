/*
 * Turns its object by time and not by frames, after an optional random turn at the start.
 */
#include "ui/widgets/Rotator.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void Rotator::Describe(TypeInfo<Rotator>& type) {
    type.Field("speed", &Rotator::speed);
    type.Field("vector", &Rotator::vector);
    type.Field("randomOffset", &Rotator::randomOffset);
    type.Field("space", &Rotator::space);
}

void Rotator::OnStart() {
    myTrans = Owner();
    if (randomOffset) Turn(static_cast<float>(Random::Range(0, 360)));
}

void Rotator::OnFrame() {
    Turn(speed * Clock::FrameTime());
}

// The vector's length counts: at 90 degrees a second, half a second turns (0, 0, 1) by 45 degrees
// and (0, 0, 2) by 90.
void Rotator::Turn(float degrees) {
    if (space == Space::Self) {
        myTrans->Turn(vector * degrees);
    } else {
        myTrans->TurnInWorld(vector * degrees);
    }
}
