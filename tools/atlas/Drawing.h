#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"

/// One sprite of a drawing.
struct Figure {
    std::string name;               ///< As content names it: "ui/coin".
    std::array<float, 4> viewBox;   ///< x, y, width, height, with y down.
    std::array<float, 4> border{};  ///< Left, top, right, bottom.
    bool repeats = false;
    bool trims = false;  ///< Its transparent margin may be cut off.
    TexelRect area;      ///< Where it lies in the drawing's rendered bitmap.
};

/// An SVG source, rewritten so that a single rendering of it shows all its sprites side by side.
class Drawing {
public:
    /// Reads the file and what it includes. `name` is its path below the art folder, without extension.
    Drawing(const std::filesystem::path& file, const std::string& name);

    const std::vector<Figure>& Figures() const { return figures; }

    /// Changes whenever the rendered result would.
    std::size_t Hash() const { return std::hash<std::string>()(svg); }

    /// Renders the drawing, or takes the result of an earlier rendering from `cache`.
    Bitmap Render(const std::filesystem::path& cache) const;

private:
    std::filesystem::path file;
    std::string svg;
    std::vector<Figure> figures;
};
