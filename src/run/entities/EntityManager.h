#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/scene/Component.h"

class Entity;

/// Updates the active entities, in the order they registered, while the state is `Game`.
class EntityManager : public Component {
public:
    /// Neither checks: an entity added twice is visited twice, and removing a stranger shortens every pass by one.
    static void AddEntity(Entity& ent);
    static void RemoveEntity(Entity& ent);

    static void ResetAllEntities();
    /// Visits the active and enabled entities in order, those that join or come on further down the list included.
    static void ForEachLive(FunctionRef<void(Entity&)> visit);

    /// Forgets every entity, also one left listed twice, as a fresh process has it. Only while no scene is loaded.
    static void ResetStaticFields() {
        allEnts.clear();
        live.clear();
        count = 0;
    }

private:
    friend class Entity;

    void OnFrame() override;

    static void SetLive(Entity& ent, bool value);

    static inline std::vector<Ref<Entity>> allEnts;
    /// Whether each entry is active and enabled. Most are pooled, and a pass skips them here without touching them.
    static inline std::vector<std::uint8_t> live;
    static inline int count = 0;
};
