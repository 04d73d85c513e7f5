#pragma once

#include "engine/physics/KinematicBody.h"
#include "run/enemies/Enemy.h"

/// The coin fish. It rests until the player is near, flees, bounces off obstacles, and pays coins when eaten.
class GoldFish : public Enemy, public ContactListener {
public:
    GoldFish() { overridden = true; }

    static void Describe(TypeInfo<GoldFish>& type);

    void Restart() override { Recycle(); }
    void EntityUpdate(float dt) override;
    bool CheckFadeCondition() const override { return false; }
    int ExperienceForEating() const override { return 0; }
    void OnKilled(bool doublePoints) override;
    void Recycle() override;

private:
    void OnEnable() override;
    void OnContact(const Contact& contact) override;

    void Flee(float dt);

    float fleeDistance = 0;
    int coinsForEating = 0;

    Vec3 velocity;
};
