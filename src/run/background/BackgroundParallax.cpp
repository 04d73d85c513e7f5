/*
 * Copies nine tiles of each background set at the start, all hidden, and then shows the present
 * set around a centre cell. When the player's position falls in a tile other than the centre one,
 * that tile's cell becomes the centre and the nine are laid out again. Moving on to the next set
 * leaves the old one to a routine that fades its material and then hides it.
 */
#include "run/background/BackgroundParallax.h"

#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "run/background/BackgroundKit.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"

namespace {

constexpr float kFadeTime = 2.5f;
constexpr float kFadedAlpha = 120 / 255.0f;

}  // namespace

void BackgroundParallax::Describe(TypeInfo<BackgroundParallax>& type) {
    type.Field("backgroundKitTemplates", &BackgroundParallax::backgroundKitTemplates);
    type.Field("backgroundMaterials", &BackgroundParallax::backgroundMaterials);
}

void BackgroundParallax::UpgradeBackgroundkits() {
    if (current + 1 >= std::ssize(backgroundkits)) return;
    // `current` is -1 until the first set is shown, so the call from `OnStart` has nothing to
    // fade.
    if (current >= 0) StartRoutine(FadeAndDisableLastBackground(current, kFadeTime));
    const TileSet& set = backgroundkits[++current];
    set.SetActive(true);
    // The position counted in tiles: at x 26 with tiles 10 wide, 2.6 rounds to cell 3, whose
    // object stands at 30.
    const Vec2 cell = Player::instance->Position() / set.tiles[0]->Size();
    playerX = RoundToEven(cell.x);
    playerY = RoundToEven(cell.y);
    UpdateKitPositions();
}

void BackgroundParallax::Restart() {
    // A fade still running would go on changing its material and then hide its set, perhaps the
    // first one, which is shown again below.
    StopRoutines();
    RestoreColours();
    for (const TileSet& set : backgroundkits) set.SetActive(false);
    current = playerX = playerY = 0;
    backgroundkits.at(0).SetActive(true);
    UpdateKitPositions();
}

void BackgroundParallax::UpdateKitPositions() {
    int index = 0;
    for (const Ref<BackgroundKit> tile : backgroundkits.at(current).tiles) {
        // Indices 0 to 8 become offsets from -1 to 1: index 5 is column 2 of row 1, so it goes one
        // cell to the right of the centre.
        tile->location = {playerX + index % 3 - 1, playerY + index / 3 - 1};
        tile->Owner().SetPosition(Vec3(tile->location * tile->Size()));
        ++index;
    }
}

void BackgroundParallax::TileSet::SetActive(bool active) const {
    for (const Ref<BackgroundKit> tile : tiles) tile->Owner().SetActive(active);
}

void BackgroundParallax::OnLoaded() {
    // Spare materials are accepted, but the fade looks up a material by the set's index, so none
    // may be lacking.
    if (backgroundKitTemplates.empty() || backgroundMaterials.size() < backgroundKitTemplates.size()) {
        throw Error("there must be a background set, and a material for each");
    }
}

void BackgroundParallax::OnStart() {
    for (const Ref<BackgroundKit> kitTemplate : backgroundKitTemplates) {
        TileSet& set = backgroundkits.emplace_back();
        for (Ref<BackgroundKit>& tile : set.tiles) tile = Scene::Copy(*kitTemplate, {.parent = &Owner()});
        set.SetActive(false);
    }
    UpgradeBackgroundkits();
    // No fade can have started yet, so these are still the authored colours.
    for (const Ref<Material> material : backgroundMaterials) defaultCols.push_back(material->color);
    GameController::ResetGame.Add(this, &BackgroundParallax::Restart);
}

void BackgroundParallax::OnFrame() {
    const Vec2 fish = Player::instance->Position();
    for (const Ref<BackgroundKit> tile : backgroundkits.at(current).tiles) {
        const bool isCentre = tile->location == Vec2Int{playerX, playerY};
        if (isCentre || !tile->CheckPointInRect(fish)) continue;
        playerX = tile->location.x;
        playerY = tile->location.y;
        UpdateKitPositions();
        // The tiles have just moved to new cells, so the rest of the loop would test a different
        // layout.
        return;
    }
}

Routine BackgroundParallax::FadeAndDisableLastBackground(int id, float fadeTime) {
    Material& material = *backgroundMaterials[id];
    const Color from = defaultCols[id], to = from.WithAlpha(kFadedAlpha);
    for (float timer = 0; timer < fadeTime;) {
        timer += Clock::FrameTime();
        material.color = Lerp(from, to, timer / fadeTime);
        co_await Wait::NextFrame();
    }
    backgroundkits[id].SetActive(false);
    co_await Wait::NextFrame();
}

void BackgroundParallax::RestoreColours() {
    for (std::size_t i = 0; i < defaultCols.size(); ++i) backgroundMaterials[i]->color = defaultCols[i];
}
