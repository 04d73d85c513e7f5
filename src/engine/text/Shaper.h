#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

class Font;

/// What Unicode has to say about a paragraph: its direction, its order on the page and where it may be broken.
namespace Shaper {

/// Replaces `out` with the UTF-16 form of `text`. Damaged bytes become the replacement character.
void Decode(std::string_view text, std::u16string& out);

/// Whether a paragraph reads from the right, going by its first letter.
bool IsRightToLeft(std::u16string_view paragraph);

/// Replaces `out` with a line's glyphs from left to right, each run in the first face of `font` that has it.
void Shape(const Font& font, std::u16string_view line, bool rightToLeft, std::vector<ShapedGlyph>& out);

/// Replaces `out` with the offsets at which a line may end, the paragraph's own end included.
void FindBreaks(std::u16string_view paragraph, std::vector<size_t>& out);

}  // namespace Shaper
