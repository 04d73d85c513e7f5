/*
 * Rebuilds a line's points from the positions of the objects below a container, when enabled, on
 * request, or each frame with `autoUpdate`.
 */
#include "run/visual/StraightLine.h"

#include "engine/graphics/Line.h"
#include "engine/reflect/TypeInfo.h"

void StraightLine::Describe(TypeInfo<StraightLine>& type) {
    type.Field("pointContainer", &StraightLine::pointContainer);
    type.Field("lineRenderer", &StraightLine::lineRenderer);
    type.Field("autoUpdate", &StraightLine::autoUpdate);
    type.Field("loop", &StraightLine::loop);
    type.Field("offset", &StraightLine::offset);
    type.Method("UpdatePosition", &StraightLine::UpdatePosition);
}

void StraightLine::UpdatePosition() {
    if (!pointContainer) pointContainer = Owner();
    if (!lineRenderer) lineRenderer = Owner().Require<Line>();

    // This is a reference to the line's own list, so the points are replaced in place.
    std::vector<Vec3>& points = lineRenderer->Points();
    points.clear();
    const auto addPoint = [&](SceneObject& object) {
        // The container itself never becomes a point, even if the walk reports it.
        if (&object != pointContainer.Get()) points.push_back(object.Position() + offset);
    };
    pointContainer->ForEachBelow(addPoint, Search::Active);
    // Points A, B and C become A, B, C, A. With no active objects there is no first point to
    // repeat, and the line stays empty.
    if (loop && !points.empty()) points.push_back(points.front());
}

void StraightLine::OnFrame() {
    if (autoUpdate) UpdatePosition();
}
