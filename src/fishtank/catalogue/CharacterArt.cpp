/*
 * Finds and hands out the models of a character's levels. `FindBodies` completes the level list
 * with each model's body, both on loading and on waking, since `CopyBody` needs the body even from
 * a template that never wakes. Waking also looks up the animator and trail of each model.
 * `GetLevel` and `CopyBody` count levels from 0, `EnableOnlyArtForLevel` and the models' names
 * from 1.
 */
#include "fishtank/catalogue/CharacterArt.h"

#include <algorithm>
#include <map>

#include "core/utility/ColorDefs.h"
#include "core/utility/TeskUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteDrawable.h"
#include "engine/graphics/Trail.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

void ArtObject::Describe(TypeInfo<ArtObject>& type) {
    type.Field("artGO", &ArtObject::artGO);
    type.Field("meshParent", &ArtObject::meshParent);
    type.Field("colliderRect", &ArtObject::colliderRect);
    type.Field("shouldDrawCollider", &ArtObject::shouldDrawCollider);
}

void CharacterArt::Describe(TypeInfo<CharacterArt>& type) {
    type.Field("characterArtLevels", &CharacterArt::characterArtLevels);
    type.Field("deathCols", &CharacterArt::deathCols);
    type.Field("name", &CharacterArt::name);
}

namespace {

// The outline is a child of the model, so it follows the model's movement and scale. The
// rectangle's x and y already give the centre and need no half size added.
void OutlineCollider(const ArtObject& art) {
    SceneObject& outline = Scene::Create("Collider", art.artGO.Get());
    outline.SetLocalPosition({art.colliderRect.x, art.colliderRect.y, 0});
    outline.SetLocalScale({art.colliderRect.width, art.colliderRect.height, 1});
    SpriteDrawable& frame = outline.Add<SpriteDrawable>();
    frame.SetSprite(Resources::Load<Sprite>("characters/collider").Get());
    frame.SetColor(ColorDefs::ForestGreen);
}

}  // namespace

const ArtObject& CharacterArt::GetLevel(int newLevel) const {
    // With three levels, 7 gives the one at index 2. A negative level or an empty list makes `at`
    // throw.
    return characterArtLevels.at(std::min(newLevel, LevelCount() - 1));
}

SceneObject& CharacterArt::CopyBody(int level, SceneObject& parent, float scale) const {
    SceneObject& body = Scene::Copy(*GetLevel(level).meshParent, {.parent = &parent});
    // The copy brings along the place and scale that the body had in its model, so both are set
    // anew.
    body.SetLocalPosition({});
    body.SetLocalScale(Vec3::All(scale));
    TeskUtils::ChangeLayersRecursively(body, parent.OwnLayer());
    return body;
}

void CharacterArt::EnableOnlyArtForLevel(int level) {
    // Level 2 shows the model at index 1. Every slot must hold a model.
    for (int i = 0; i < LevelCount(); ++i) characterArtLevels[i].artGO->SetActive(i + 1 == level);
}

void CharacterArt::FindArt() {
    if (name.empty()) name = Strings::Replace(Owner().Name(), "Player_", "");

    std::map<int, Ref<SceneObject>> models;
    for (const Ref<Animator>& animator : Owner().FindAllBelow<Animator>(Search::IncludeInactive)) {
        SceneObject& model = animator->Owner();
        if (Strings::ToLower(model.Name()).find("stage0") == std::string::npos) continue;
        // Only the last character counts, so a name ending in "Stage03" gives level 3, and levels
        // must be single digits.
        const int level = model.Name().back() - '0';
        if (!models.emplace(level, model).second) throw ContentError("{} has two models of level {}", name, level);
    }

    // A level without a model keeps an empty slot.
    if (characterArtLevels.size() < models.size()) characterArtLevels.assign(models.size(), {});
    // Slot 0 takes the model of level 1, and so on.
    for (int i = 0; i < LevelCount(); ++i) {
        const auto model = models.find(i + 1);
        characterArtLevels[i].artGO = model == models.end() ? nullptr : model->second;
    }
    FindBodies();
}

// Screens copy bodies straight from the template, which never wakes.
void CharacterArt::OnLoaded() {
    FindBodies();
}

void CharacterArt::OnWake() {
    FindBodies();
    for (ArtObject& art : characterArtLevels) {
        // A slot may be empty, and then has nothing to look up.
        if (!art.artGO) continue;
        art.characterAnimator = art.artGO->Find<Animator>();
        art.characterRotator = art.artGO;
        art.characterTrail = art.artGO->Find<Trail>();
        if (art.shouldDrawCollider && Application::IsDebugBuild()) OutlineCollider(art);
    }
}

void CharacterArt::FindBodies() {
    for (ArtObject& art : characterArtLevels) {
        // A body that is already given stays, so this can run again at no harm, but it must follow
        // any change that fills in `artGO`.
        if (!art.meshParent && art.artGO) art.meshParent = art.artGO->FindChild("BodyNode");
    }
}
