/*
 * Ties an entity's lifecycle to `EntityManager`: waking registers it, switching on or off sets its
 * live flag, and destruction removes it.
 */
#include "run/entities/Entity.h"

#include "run/entities/EntityManager.h"

void Entity::OnWake() {
    startPos = Owner().Position();
    EntityManager::AddEntity(*this);
}

void Entity::OnEnable() {
    EntityManager::SetLive(*this, true);
}

void Entity::OnDisable() {
    EntityManager::SetLive(*this, false);
}

void Entity::OnDestroy() {
    EntityManager::RemoveEntity(*this);
}
