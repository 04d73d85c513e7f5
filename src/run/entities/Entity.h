#pragma once

#include "engine/scene/Component.h"

/// An object of the run. `EntityManager` updates it instead of the engine, and only in `Game`, which is what freezes a
/// run in every other state. A subclass that overrides a lifecycle hook calls the one here.
class Entity : public Component {
public:
    /// A new run begins; inactive entities are told too.
    virtual void Restart() { Owner().SetPosition(startPos); }
    virtual void EntityUpdate(float /*dt*/) {}

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vec3 startPos;  ///< In the world, as it woke.

private:
    friend class EntityManager;

    int listIndex = -1;  ///< Its first place in the manager's list.
    bool listedTwice = false;
};
