/*
 * Copies a template under the scene's canvas, finds parts of the copy by path and removes it at
 * the end.
 */
#include "platform/services/AdView.h"

#include "engine/base/Error.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

AdView::AdView(std::string_view templatePath) {
    const Canvas* canvas = Scene::FindFirst<Canvas>();
    if (!canvas) throw Error("The scene has no canvas to show an ad on");
    root = Scene::Copy(Resources::Template(templatePath), {.parent = &canvas->Owner()});
}

AdView::~AdView() {
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
}

// Raises an `Error` for a path that does not exist, so callers can use the result without a check.
SceneObject& AdView::At(std::string_view path) const {
    SceneObject* found = root->FindChild(path);
    if (!found) throw Error("{} has no '{}'", root->Path(), path);
    return *found;
}

Rect AdView::ScreenRect(std::string_view path) const {
    return At(path).Require<AnchoredRect>().ScreenRect();
}
