/*
 * Pays out a collected coin: the common pickup sound, currency, a particle effect, a little health
 * and the coin's own sound.
 */
#include "run/levelobjects/Coin.h"

#include "core/names/GameSounds.h"
#include "engine/reflect/TypeInfo.h"
#include "run/effects/PFXPool.h"
#include "run/player/Player.h"
#include "run/spawners/ChancePooledObjectSpawner.h"
#include "state/Inventory.h"

void Coin::Describe(TypeInfo<Coin>& type) {
    type.Extends<Pickup>();
    type.Field("coinsValue", &Coin::coinsValue);
    type.Field("coinPFX", &Coin::coinPFX);
}

void Coin::Collect() {
    constexpr float kNourishment = 0.2f;
    Pickup::Collect();
    // The coin's fields and position are still read after this, so the release must leave the
    // object alive.
    ChancePooledObjectSpawner::Release(Owner());
    Inventory::Currencies.Add(CurrencyTypes::Coins, coinsValue, false);
    PFXPool::instance->PlayPFX(*coinPFX, Owner().Position());
    Player::instance->SetHealth(Player::instance->Health() + kNourishment);
    Sound::Play(GameSound::Coin_Pickup);
}
