#pragma once

#include "engine/scene/Component.h"

class Line;

/// Runs a line through the active objects below a container, depth first.
class StraightLine : public Component {
public:
    static void Describe(TypeInfo<StraightLine>& type);

    void UpdatePosition();

private:
    void OnEnable() override { UpdatePosition(); }
    void OnFrame() override;

    /// This object and its line unless set.
    Ref<SceneObject> pointContainer;
    Ref<Line> lineRenderer;
    bool autoUpdate = false;
    /// Ends back at the first point.
    bool loop = false;
    Vec3 offset;
};
