/*
 * Draws one quad whose texture coordinates are a window measured in tiles, or a plain one without
 * a texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Painter.h"

void RawImage::Describe(TypeInfo<RawImage>& type) {
    type.Extends<Widget>();
    type.Field("texture", &RawImage::texture);
    type.Field("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (!texture) return painter.Quad(nullptr, rect, {});
    const Rect& tile = texture->uv;
    // From tiles to texture coordinates: for a tile at 0.5 that is 0.25 wide, a window at 1 of
    // width 2 starts at 0.75 and is 0.5 wide.
    painter.Quad(texture->texture, rect, {tile.Min() + uvRect.Min() * tile.Size(), uvRect.Size() * tile.Size()});
}
