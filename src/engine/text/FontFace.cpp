/*
 * Finds installed font files and opens each twice, with FreeType for outlines and HarfBuzz for
 * shaping. `Open` keeps one face for each file and thickness. `Shape` turns text into glyphs
 * measured in ems, which suit any size, and `Rasterise` draws one glyph at a given pixel size.
 * Both reuse working storage held by the face, so calls on the same face must not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/base/Log.h"

namespace {

// The release function is part of the type, so the pointer carries no separate deleter value.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

// Shared by all faces; until it is set, `Shape` falls back to English.
hb_language_t language = HB_LANGUAGE_INVALID;

std::string FindFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const char* folder : kFontFolders) {
        std::error_code error;
        // A missing folder sets `error` and yields the end iterator, so the search just goes on to
        // the next folder.
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; entry != fs::end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path().string();
        }
    }
    return {};
}

}  // namespace

// Members are released in reverse order, and `outlines` must go before `library`, which would
// otherwise free the face first.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer;

    bool Open(const std::string& path) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) return false;
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Face(newLibrary, path.c_str(), 0, &newFace) != 0) return false;
        outlines.reset(newFace);

        // The font keeps its own reference to the face, and the face to the blob, so these two may
        // be let go here.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
        buffer.reset(hb_buffer_create());
        return true;
    }
};

FontFace::FontFace(std::unique_ptr<Handles> handles, float thicken) : handles(std::move(handles)), thicken(thicken) {}

FontFace::~FontFace() = default;

FontFace* FontFace::Open(const std::string& fileName, float thicken) {
    static std::map<std::pair<std::string, float>, std::unique_ptr<FontFace>> faces;
    // A file that fails leaves a null entry behind, so the folders are searched and the warning is
    // logged only once for each key.
    const auto [entry, isNew] = faces.try_emplace({fileName, thicken});
    if (isNew) {
        auto handles = std::make_unique<Handles>();
        if (handles->Open(FindFontFile(fileName))) {
            entry->second.reset(new FontFace(std::move(handles), thicken));
        } else {
            Log::Warning("The font file '{}' is not installed", fileName);
        }
    }
    return entry->second.get();
}

void FontFace::SetLanguage(std::string_view tag) {
    language = hb_language_from_string(tag.data(), static_cast<int>(tag.size()));
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph) != 0;
}

void FontFace::Shape(std::u16string_view text, size_t start, size_t length, bool rightToLeft,
                     std::vector<ShapedGlyph>& out) {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, with the run marked by `start` and `length`, so that letters at its
    // edges can join with their neighbours. Clusters therefore count from the start of `text`, not
    // of the run.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, language ? language : hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz scales a new font to its units per em, so an advance of 500 in a font of 1000 units
    // is 0.5 em.
    const auto ems = [this](hb_position_t units) {
        return static_cast<float>(units) / handles->outlines->units_per_EM;
    };
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({this, glyphs[i].codepoint, glyphs[i].cluster, ems(places[i].x_advance), ems(places[i].x_offset),
                       ems(places[i].y_offset)});
    }
}

void FontFace::Rasterise(uint32_t glyph, float pixelSize, GlyphImage& out) {
    // Set first, so that every early return leaves an empty image.
    out.width = out.height = 0;
    FT_Face face = handles->outlines.get();
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0) return;
    // Emboldening works on an outline, so embedded bitmaps are refused.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;

    // Emboldening grows the outline up and to the right; moving it back keeps it centred on its place.
    const FT_Pos growth = std::lround(thicken * pixelSize * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, growth);
    FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.pixels.resize(size_t{bitmap.width} * bitmap.rows);
    for (int y = 0; y < out.height; ++y) {
        // Source rows are `pitch` bytes apart, which may exceed the width; the copy packs them
        // without gaps.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, out.width, out.pixels.begin() + y * out.width);
    }
}
