#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

class SceneObject;

/// A copy of a template that lies over everything else on the scene's canvas, for as long as this exists.
class AdView {
public:
    explicit AdView(std::string_view templatePath);
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;
    ~AdView();

    /// The object at a path below the copy; "." is the copy itself.
    SceneObject& At(std::string_view path) const;
    /// In pixels from the bottom left.
    Rect ScreenRect(std::string_view path) const;

private:
    Ref<SceneObject> root;
};
