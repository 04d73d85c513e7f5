/*
 * Shared helpers, without state of their own, for screens that display character models or lists
 * of alternatives.
 */
#include "fishtank/collection/Showcase.h"

#include "core/utility/TeskUtils.h"
#include "engine/scene/Scene.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "fishtank/catalogue/CharacterLoaderScriptable.h"
#include "ui/panels/PanelManager.h"

namespace Showcase {

SceneObject& AddModel(const CharacterLoaderScriptable& character, SceneObject& parent, float scale, int artLevel) {
    // Only the first child of the level's art is copied, so that child must exist.
    SceneObject& model = Scene::Copy(character.artObj->GetLevel(artLevel).artGO->Child(0), {.parent = &parent});
    TeskUtils::ChangeLayersRecursively(model, Layer::Named("UI"));
    // A body with its own scale of 0.5 and a `scale` of 3 ends at 1.5.
    model.SetLocalScale(model.LocalScale() * scale);
    return model;
}

// The loop ends because DestroyNow lowers the child count at once; a deferred removal would keep
// it spinning.
void Clear(SceneObject& container) {
    while (container.ChildCount() > 0) container.Child(0).DestroyNow();
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void SetOverlay(SceneObject& overlay, bool shown) {
    for (const PanelID id : {PanelID::MainNav, PanelID::Currency}) {
        shown ? PanelManager::Instance->DisableScreen(id) : PanelManager::Instance->EnableScreen(id);
    }
    overlay.SetActive(shown);
}

}  // namespace Showcase
