#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Painter.h"

namespace {

/// Where `part` of the rectangle `from` lies when that is stretched over `to`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {to.Min() + (part.Min() - from.Min()) * scale, part.Size() * scale};
}

/// Stretches a part of a sprite over `target`. The atlas holds none of the sprite's clear margin.
void PaintPart(Painter& painter, const Sprite& sprite, const Rect& part, const Rect& target) {
    const Rect inked = part.Intersection(sprite.inkedBounds);
    if (inked.width <= 0 || target.width <= 0 || target.height <= 0) return;
    painter.Quad(sprite.texture, Mapped(inked, part, target), Mapped(inked, sprite.inkedBounds, sprite.inkedUv));
}

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.right + sprite.border.top + sprite.border.bottom > 0;
}

/// The four edges of three slices along one axis. The outer two give way when there is no room for them.
std::array<float, 4> SliceEdges(float start, float length, float first, float last) {
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

/// A convex shape that is cut down by straight lines.
struct Cutout {
    /// Keeps what lies on the side that `normal` points to of a line through `point`.
    void Keep(Vec2 point, Vec2 normal) {
        const Cutout old = *this;
        count = 0;
        for (size_t i = 0; i < old.count; ++i) {
            const Painter::Corner& from = old.corners[i];
            const Painter::Corner& to = old.corners[(i + 1) % old.count];
            const float here = Dot(from.position - point, normal);
            const float there = Dot(to.position - point, normal);
            if (here >= 0) corners[count++] = from;
            if (here * there >= 0) continue;
            const float crossing = here / (here - there);
            corners[count++] = {Mix(from.position, to.position, crossing), Mix(from.uv, to.uv, crossing)};
        }
    }

    std::array<Painter::Corner, 8> corners;
    size_t count = 0;
};

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
    type.Extends<Widget>();
    type.Field("sprite", &Image::sprite);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Field("startAngle", &Image::startAngle);
    type.Field("sweep", &Image::sweep);
}

Rect Image::Area(const Rect& rect) const {
    const Sprite* shown = Shown();
    if (!shown) return rect;
    const Vec2 natural = shown->bounds.Size();
    if (rect.Size() == Vec2()) return Rect::Around({}, natural);
    if (!keepAspect) return rect;
    return Rect::Around(rect.Centre(), natural * std::min(rect.width / natural.x, rect.height / natural.y));
}

void Image::Paint(Painter& painter, const Rect& rect) {
    const Sprite* shown = Shown();
    if (fill == Fill::Radial) return PaintRadial(painter, shown, rect);
    if (!shown) return painter.Quad(nullptr, FilledPart(rect), {});
    // A sliced bar keeps both its ends as it empties; any other picture is cut off.
    if (IsSliced(*shown)) return PaintSliced(painter, *shown, FilledPart(rect));
    PaintPart(painter, *shown, FilledPart(shown->bounds), FilledPart(rect));
}

const Sprite* Image::Shown() const {
    return (overrideSprite ? overrideSprite : sprite).Get();
}

Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 filled = rect.Size() * fillAmount;
    switch (fill) {
        case Fill::Left: return {rect.x, rect.y, filled.x, rect.height};
        case Fill::Right: return {rect.Max().x - filled.x, rect.y, filled.x, rect.height};
        case Fill::Bottom: return {rect.x, rect.y, rect.width, filled.y};
        case Fill::Top: return {rect.x, rect.Max().y - filled.y, rect.width, filled.y};
        default: return rect;
    }
}

void Image::PaintSliced(Painter& painter, const Sprite& shown, const Rect& rect) const {
    const auto [left, top, right, bottom] = shown.border;
    const auto fromX = SliceEdges(shown.bounds.x, shown.bounds.width, left, right);
    const auto fromY = SliceEdges(shown.bounds.y, shown.bounds.height, bottom, top);
    const auto toX = SliceEdges(rect.x, rect.width, left * borderScale, right * borderScale);
    const auto toY = SliceEdges(rect.y, rect.height, bottom * borderScale, top * borderScale);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            PaintPart(painter, shown, Rect::Between({fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}),
                      Rect::Between({toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}));
        }
    }
}

// The sector is drawn in two halves, since only one of up to 180 degrees is convex.
void Image::PaintRadial(Painter& painter, const Sprite* shown, const Rect& rect) const {
    const float half = std::abs(sweep) * fillAmount / 2;
    if (half <= 0) return;
    const Rect inked = shown ? Mapped(shown->inkedBounds, shown->bounds, rect) : rect;
    const Rect uv = shown ? shown->inkedUv : Rect();
    Cutout whole;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        whole.corners[whole.count++] = {inked.Min() + inked.Size() * corner, uv.Min() + uv.Size() * corner};
    }

    const auto clockwiseOf = [](float degrees) { return Vec2(1, 0).Turned(-degrees); };
    const float first = sweep < 0 ? startAngle - 2 * half : startAngle;
    for (const float from : {first, first + half}) {
        Cutout sector = whole;
        sector.Keep(rect.Centre(), clockwiseOf(from));
        sector.Keep(rect.Centre(), -clockwiseOf(from + half));
        painter.Polygon(shown ? shown->texture : nullptr, std::span(sector.corners).first(sector.count));
    }
}
