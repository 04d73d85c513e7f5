#pragma once

#include <filesystem>

struct AtlasFolders {
    std::filesystem::path art;     ///< The SVG sources.
    std::filesystem::path output;  ///< Takes the pages and `index.txt`; anything else in it is removed.
    std::filesystem::path cache;   ///< Keeps renderings from build to build.
};

/// Packs every sprite into pages, one group of pages for each folder of art, so that things shown
/// together share a texture and things not shown are never loaded. Unchanged folders are left alone.
///
/// A page file holds premultiplied RGBA texels, bottom row first, one mipmap level after another. The
/// index has a line for each page, followed by a line for each sprite on it:
///
///     page FILE WIDTH HEIGHT LEVELS REPEATS
///     sprite NAME  X Y WIDTH HEIGHT (texels)  VIEWBOX (4)  BORDER (4)  INKED PART (4, texels)
void BuildAtlas(const AtlasFolders& folders);
