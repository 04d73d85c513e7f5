/*
 * Draws a line by giving the ribbon code a function that makes each point on demand, all with the
 * same width and colour.
 */
#include "engine/graphics/Line.h"

#include "engine/graphics/Ribbon.h"
#include "engine/reflect/TypeInfo.h"

void Line::Describe(TypeInfo<Line>& type) {
    type.Extends<Drawable>();
    type.Field("points", &Line::points);
    type.Field("width", &Line::width);
}

void Line::Draw(DrawList& list, const View& view) {
    const auto pointAt = [this](std::size_t i) { return RibbonPoint{points[i], width, GetColor()}; };
    DrawRibbon(list, view, GetMaterial(), points.size(), pointAt);
}
