#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// Two colliders that overlap.
struct Contact {
    Collider& other;
    Vec2 normal;  ///< Out of `other`, towards the body that is told.
};

/// A component beside a `KinematicBody` derives from this as well, to hear of the body's contacts.
class ContactListener {
public:
    /// Called in each physics step for as long as the contact lasts.
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

/// Makes the colliders on and below its object one body. Only code moves it; nothing pushes back.
class KinematicBody final : public Component {
public:
    /// Whether any of its colliders overlaps another body's on one of these layers, as things stand now.
    bool IsTouching(LayerSet layers) const;

    /// For the frame loop: tells the bodies that listen of their contacts.
    static void ReportAllContacts();

private:
    friend class Collider;

    void OnWake() override;
    void OnStart() override { OnEnable(); }
    void OnEnable() override;
    void OnDisable() override;

    void ReportContacts();

    std::vector<Ref<Collider>> colliders;
    ListSlot listeningSlot;
};
