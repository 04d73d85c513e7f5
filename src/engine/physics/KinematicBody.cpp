#include "engine/physics/KinematicBody.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

ActiveList<KinematicBody> listeningBodies;

// Contacts are gathered before anyone is told, because a listener may switch colliders on and off.
std::vector<CastHit> gathered;

}  // namespace

bool KinematicBody::IsTouching(LayerSet layers) const {
    bool touching = false;
    for (const Ref<Collider>& collider : colliders) {
        PhysicsWorld::ForEachMet(*collider, {}, 0, layers, [&](Collider&, const Impact&) { touching = true; });
    }
    return touching;
}

void KinematicBody::ReportAllContacts() {
    listeningBodies.ForEach([](KinematicBody& body) { Log::Guard(&body, [&] { body.ReportContacts(); }); });
}

// A body that is added in code takes over the colliders that are on already.
void KinematicBody::OnWake() {
    for (const Ref<Collider>& collider : Owner().FindAllBelow<Collider>()) {
        if (collider->index >= 0) collider->JoinBody();
    }
}

void KinematicBody::OnEnable() {
    if (Owner().Find<ContactListener>()) listeningBodies.Add(*this, listeningSlot);
}

void KinematicBody::OnDisable() {
    listeningBodies.Remove(listeningSlot);
}

void KinematicBody::ReportContacts() {
    gathered.clear();
    for (const Ref<Collider>& collider : colliders) {
        PhysicsWorld::ForEachMet(*collider, {}, 0, LayerSet::All(), [](Collider& other, const Impact& impact) {
            gathered.push_back({other, impact.point, impact.normal});
        });
    }
    for (const CastHit& hit : gathered) {
        ContactListener* listener = listeningSlot.IsListed() ? Owner().Find<ContactListener>() : nullptr;
        if (listener && hit.collider && hit.collider->IsActiveAndEnabled())
            listener->OnContact({*hit.collider, hit.normal});
    }
}
