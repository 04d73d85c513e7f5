#include "run/enemies/GoldFish.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeInfo.h"
#include "run/spawners/GoldFishSpawner.h"
#include "state/Inventory.h"

void GoldFish::Describe(TypeInfo<GoldFish>& type) {
    type.Extends<Enemy>();
    type.Field("fleeDistance", &GoldFish::fleeDistance);
    type.Field("coinsForEating", &GoldFish::coinsForEating);
}

void GoldFish::OnEnable() {
    // In place of the enemy's own step: a coin fish is not counted among the enemies, nor turned at random.
    LevelBasedObject::OnEnable();  // NOLINT(bugprone-parent-virtual-call)
    TakePlace();
}

void GoldFish::EntityUpdate(float dt) {
    if (!IsFaded()) Flee(dt);
    Enemy::EntityUpdate(dt);
}

// The drag holds its top speed to about five sixths of `swimSpeed`.
void GoldFish::Flee(float dt) {
    constexpr float kSpeedKeptEachFrame = 0.98f;
    velocity *= kSpeedKeptEachFrame;
    location += velocity * dt;

    const Vec3 diffVec(-ToPlayer().XY());
    if (diffVec.SquaredLength() < fleeDistance * fleeDistance && !IsTouchingWall()) {
        velocity = MoveToward(velocity, diffVec * swimSpeed, swimSpeed * dt);
    }
    // Once it has all but stopped, its last steps are too short to say where it is heading.
    if ((location - lastPos).Length() > 100 * kTinyLength) UpdateRotation(false);
    ApplyPose(Owner());
}

void GoldFish::OnContact(const Contact& contact) {
    if (contact.other.Owner().Tag() == "Obstacle") velocity = Vec3(contact.normal * velocity.Length() * 0.5f);
}

void GoldFish::OnKilled(bool doublePoints) {
    Enemy::OnKilled(doublePoints);
    Inventory::Currencies.Add(CurrencyTypes::Coins, coinsForEating, false);
}

void GoldFish::Recycle() {
    if (auto* spawner = dynamic_cast<GoldFishSpawner*>(mySpawner.Get())) {
        spawner->Recycle();
    } else {
        Enemy::Recycle();
    }
}
