#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

class FontFace;
class Texture;

/// The glyphs drawn so far, packed into a texture the first time each is asked for.
namespace GlyphAtlas {

/// A white picture and where it goes, in texels from the pen with y up. A blank glyph has no width.
struct Picture {
    Rect bounds;
    Rect uv;
};

struct Entry {
    const Texture* texture = nullptr;
    Picture fill;
    /// The same shape grown by the outline's width, to be drawn behind it.
    Picture outline;
};

/// A glyph at `size` texels to the em with an outline `outline` texels wide.
Entry Find(FontFace& face, uint32_t glyph, int size, int outline);

/// Starts afresh when resizing or changes of language have left many pictures behind. The frame loop calls it before
/// anything of a frame is drawn.
void Trim();

/// Changes whenever earlier entries stop being valid.
uint32_t Generation();

}  // namespace GlyphAtlas
