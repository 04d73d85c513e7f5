/*
 * Keeps the entities and their live flags in two parallel lists, where an entity's `listIndex` is
 * its place in both. Adding and removing must change the two together; a frame's pass then scans
 * the flags and calls only the entities that are on.
 */
#include "run/entities/EntityManager.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "run/entities/Entity.h"
#include "run/flow/GameController.h"

void EntityManager::AddEntity(Entity& ent) {
    if (ent.listIndex < 0) {
        ent.listIndex = static_cast<int>(allEnts.size());
    } else {
        ent.listedTwice = true;
    }
    allEnts.emplace_back(ent);
    live.push_back(ent.IsActiveAndEnabled());
    ++count;
}

void EntityManager::RemoveEntity(Entity& ent) {
    --count;
    // Only the first entry goes. For an entity listed twice, the loop below finds the index at -1
    // and sets it to the remaining entry.
    const int removed = std::exchange(ent.listIndex, -1);
    if (removed < 0) return;
    allEnts.erase(allEnts.begin() + removed);
    live.erase(live.begin() + removed);
    for (int i = removed; i < std::ssize(allEnts); ++i) {
        Entity* moved = allEnts[i].Get();
        // Later entries have moved down by one. Keeping the lower index leaves an entity listed
        // twice at its first place.
        if (moved && (moved->listIndex < 0 || moved->listIndex > i)) moved->listIndex = i;
    }
}

void EntityManager::SetLive(Entity& ent, bool value) {
    if (ent.listIndex < 0) return;
    live[ent.listIndex] = value;
    if (!ent.listedTwice) return;
    for (std::size_t i = 0; i < allEnts.size(); ++i) {
        if (allEnts[i].Get() == &ent) live[i] = value;
    }
}

void EntityManager::ResetAllEntities() {
    for (int i = 0; i < count; ++i) {
        if (Entity* ent = allEnts[i].Get()) ent->Restart();
    }
}

void EntityManager::ForEachLive(FunctionRef<void(Entity&)> visit) {
    for (int i = 0; i < count; ++i) {
        // Jumps to the next set flag: with flags 0, 0, 1 the search from 0 lands on 2. The address
        // is taken anew each round because a visit may add entities and move the list.
        const auto* next = static_cast<const std::uint8_t*>(std::memchr(&live[i], true, count - i));
        if (!next) return;
        i = static_cast<int>(next - live.data());
        if (Entity* ent = allEnts[i].Get()) visit(*ent);
    }
}

void EntityManager::OnFrame() {
    if (GameController::CurrentState() != GameStates::Game) return;
    ForEachLive([](Entity& ent) { Log::Guard(&ent, [&ent] { ent.EntityUpdate(Clock::FrameTime()); }); });
}
