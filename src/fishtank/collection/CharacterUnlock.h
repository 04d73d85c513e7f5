#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class CharacterLoaderScriptable;
class Label;

/// The screen that reveals the character from a hatched or a bought egg.
class CharacterUnlock : public Component {
public:
    static void Describe(TypeInfo<CharacterUnlock>& type);

    static inline Ref<CharacterUnlock> instance;

    /// Shows the character of that name; does nothing when there is none.
    void PopulateUnlockedCharacter(std::string_view charID);

    /// Leaves for the page that the egg came from.
    void ClaimCharacter();

    /// Makes the character on show the player's fish. Its button claims as well.
    void UseCharacterNow();

    void ShowRateUsPanel();

private:
    void OnWake() override;

    Ref<SceneObject> characterContainer;
    float charScale = 1;
    Ref<Label> nameField;

    /// By `Egg::Rarity`.
    std::vector<Ref<SceneObject>> rarityBackgrounds;
    std::vector<Ref<SceneObject>> rarityEggs;
    std::vector<Ref<SceneObject>> rarityLabels;

    /// The character on show, and its name.
    Ref<CharacterLoaderScriptable> currentCharArt;
    std::string currentCharacterID;
};
