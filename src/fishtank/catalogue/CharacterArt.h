#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "run/effects/PFXColours.h"

class Animator;
class Trail;

/// One of the forms that a character grows through.
struct ArtObject {
    static void Describe(TypeInfo<ArtObject>& type);

    Ref<SceneObject> artGO;

    /// The body without the trail, which screens copy on its own. The model's child "BodyNode" unless given.
    Ref<SceneObject> meshParent;

    /// Taken from the model when the art wakes.
    Ref<Animator> characterAnimator;
    Ref<SceneObject> characterRotator;
    Ref<Trail> characterTrail;

    /// The collider at scale 1. Its x and y are the offset of the collider's centre, not a corner.
    Rect colliderRect;

    /// Outlines the collider on the model in a debug build, to check it against the art.
    bool shouldDrawCollider = false;
};

/// A character's models, one for each level, from fry to giant.
class CharacterArt : public Component {
public:
    static void Describe(TypeInfo<CharacterArt>& type);

    /// The art of a level counted from 0; the last one for any level beyond.
    const ArtObject& GetLevel(int newLevel) const;
    int LevelCount() const { return static_cast<int>(characterArtLevels.size()); }

    /// Copies the body of a level counted from 0 onto a screen, at `parent`'s origin.
    SceneObject& CopyBody(int level, SceneObject& parent, float scale) const;
    /// Shows the model of a level counted from 1 and hides the others. 0 hides them all.
    void EnableOnlyArtForLevel(int level);

    /// For authoring: fills the level list from the animated objects below whose names hold "stage0" and end in their
    /// level, leaving a level without one empty. The characters' files list their levels, so loading never calls it.
    void FindArt();

    std::vector<ArtObject> characterArtLevels;

    /// Tints the effect played when the fish dies.
    std::vector<PFXColours> deathCols;
    std::string name;

private:
    void OnLoaded() override;
    void OnWake() override;

    void FindBodies();
};
