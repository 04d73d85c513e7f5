#pragma once

#include "run/enemies/Enemy.h"

/// A jellyfish. It stings a smaller player who lingers within its detection radius.
class EnemyJelly : public Enemy {
public:
    static void Describe(TypeInfo<EnemyJelly>& type);

private:
    void OnEnable() override;
    void ToggleWarningObjects(bool status) override;

    float inRangeKillDelay = 0;  ///< Seconds.

    float inRangeTimer = 0;
};
