#include "AtlasBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "Drawing.h"
#include "Packing.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFormatVersion = 5;
constexpr int kPageSide = 4096;
/// A folder of up to this many texels gets one page, as the tank's does: the menus show a whole stage at once, and
/// its parts drawn from several pages would each need a draw call of their own. A larger folder is seldom all on
/// show at once, so it is cut into small pages of whole drawings.
constexpr int kTexelsInOnePage = 6'600'000, kTexelsInSmallPage = 1'300'000;
constexpr int kMipmapLevels = 5;
/// Cells lie on a grid of one texel of the smallest level, so no level mixes two sprites.
constexpr int kCellGrid = 1 << (kMipmapLevels - 1);
constexpr int kCellMargin = kCellGrid / 2;

void WriteText(const std::filesystem::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

struct RenderedFigure {
    Figure figure;
    const Bitmap* bitmap;

    /// The visible part of the figure's area, with room for its edge to soften when drawn small.
    TexelRect InkedPart() const {
        const TexelRect ink = bitmap->InkedPart(figure.area);
        const int left = std::max(0, ink.x - kCellMargin), bottom = std::max(0, ink.y - kCellMargin);
        return {left, bottom, std::min(figure.area.width, ink.x + ink.width + kCellMargin) - left,
                std::min(figure.area.height, ink.y + ink.height + kCellMargin) - bottom};
    }

    /// Shrinks the figure to its inked part. The pivot stays where it is.
    void Trim() {
        const TexelRect ink = InkedPart(), area = figure.area;
        auto& [x, y, width, height] = figure.viewBox;
        const float unitsAcross = width / float(area.width), unitsUp = height / float(area.height);
        x += float(ink.x) * unitsAcross;
        y += float(area.height - ink.y - ink.height) * unitsUp;
        width = float(ink.width) * unitsAcross;
        height = float(ink.height) * unitsUp;
        figure.area = {area.x + ink.x, area.y + ink.y, ink.width, ink.height};
    }
};

/// A page being filled, with the lines that the index will hold for its sprites.
struct Page {
    Bitmap bitmap;
    bool repeats = false;
    std::string spriteLines;

    void Add(const RenderedFigure& rendered, TexelRect cell, int margin) {
        const Figure& figure = rendered.figure;
        bitmap.Paste(*rendered.bitmap, figure.area, cell, margin);
        const TexelRect inked = rendered.InkedPart();
        spriteLines +=
            fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {}\n", figure.name, cell.x + margin, cell.y + margin,
                        figure.area.width, figure.area.height, fmt::join(figure.viewBox, " "),
                        fmt::join(figure.border, " "), inked.x, inked.y, inked.width, inked.height);
    }
};

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

std::map<std::string, std::vector<Drawing>> ReadDrawingsByFolder(const fs::path& art) {
    std::set<fs::path> files;
    if (fs::exists(art)) {
        for (const fs::path& file : fs::recursive_directory_iterator(art)) {
            if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) files.insert(file);
        }
    }
    std::map<std::string, std::vector<Drawing>> folders;
    for (const fs::path& file : files) {
        const fs::path name = file.lexically_relative(art).replace_extension();
        folders[name.parent_path()].emplace_back(file, name);
    }
    return folders;
}

/// What the folder's files in the output start with. It changes with anything that they depend on.
std::string GroupName(std::string folder, const std::vector<Drawing>& drawings) {
    std::string contents = std::to_string(kFormatVersion);
    for (const Drawing& drawing : drawings)
        contents += fmt::format(" {} {}", drawing.Figures()[0].name, drawing.Hash());
    std::ranges::replace(folder, '/', '-');
    return fmt::format("{}-{:016x}", folder, std::hash<std::string>()(contents));
}

int CellSize(int texels) {
    return (texels + 2 * kCellMargin + kCellGrid - 1) / kCellGrid * kCellGrid;
}

std::vector<Page> FillPages(const std::vector<RenderedFigure>& figures) {
    std::vector<Page> pages;
    std::vector<RenderedFigure> shared;
    std::vector<TexelRect> cells;
    for (const RenderedFigure& rendered : figures) {
        const int width = rendered.figure.area.width, height = rendered.figure.area.height;
        if (rendered.figure.repeats) {
            pages.emplace_back(Page{Bitmap(width, height), true, {}}).Add(rendered, {0, 0, width, height}, 0);
        } else {
            shared.push_back(rendered);
            cells.push_back({0, 0, CellSize(width), CellSize(height)});
        }
    }
    for (const PackedPage& packed : Pack(cells, kPageSide)) {
        Page& page = pages.emplace_back(Page{Bitmap(packed.width, packed.height), false, {}});
        for (const std::size_t member : packed.members) page.Add(shared[member], cells[member], kCellMargin);
    }
    return pages;
}

/// Writes the page with its mipmaps and returns its part of the index.
std::string WritePage(Page page, const fs::path& file) {
    const int width = page.bitmap.Width(), height = page.bitmap.Height();
    std::ofstream stream(file, std::ios::binary);
    int levels = 0;
    for (Bitmap level = std::move(page.bitmap);; level = level.Halved()) {
        stream.write(reinterpret_cast<const char*>(level.Texels().data()), std::streamsize(level.Texels().size() * 4));
        if (++levels == kMipmapLevels || level.Texels().size() == 1) break;
    }
    if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
    return fmt::format("page {} {} {} {} {:d}\n{}", file.filename().string(), width, height, levels, page.repeats,
                       page.spriteLines);
}

int CellTexels(const std::vector<RenderedFigure>& figures) {
    int texels = 0;
    for (const RenderedFigure& rendered : figures) {
        texels += CellSize(rendered.figure.area.width) * CellSize(rendered.figure.area.height);
    }
    return texels;
}

/// Joins the figures of neighbouring drawings into the sets that will share a page.
std::vector<std::vector<RenderedFigure>> ShareOut(const std::vector<std::vector<RenderedFigure>>& drawings) {
    int total = 0;
    for (const auto& figures : drawings) total += CellTexels(figures);
    const int limit = total <= kTexelsInOnePage ? kTexelsInOnePage : kTexelsInSmallPage;

    std::vector<std::vector<RenderedFigure>> sets;
    for (const auto& figures : drawings) {
        if (sets.empty() || CellTexels(sets.back()) + CellTexels(figures) > limit) sets.emplace_back();
        sets.back().insert(sets.back().end(), figures.begin(), figures.end());
    }
    return sets;
}

void BuildGroup(const std::string& group, const std::vector<Drawing>& drawings, const AtlasFolders& folders) {
    std::vector<Bitmap> bitmaps(drawings.size());
    ForEachInParallel(drawings.size(), [&](std::size_t i) { bitmaps[i] = drawings[i].Render(folders.cache); });
    std::vector<std::vector<RenderedFigure>> figures(drawings.size());
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        for (const Figure& figure : drawings[i].Figures()) {
            figures[i].push_back({figure, &bitmaps[i]});
            if (figure.trims) figures[i].back().Trim();
        }
    }

    std::string index;
    int number = 0;
    for (const std::vector<RenderedFigure>& set : ShareOut(figures)) {
        for (Page& page : FillPages(set)) {
            index += WritePage(std::move(page), folders.output / fmt::format("{}.{}.rgba", group, number++));
        }
    }
    WriteText(folders.output / (group + ".txt"), index);
}

}  // namespace

void BuildAtlas(const AtlasFolders& folders) {
    fs::create_directories(folders.output);
    fs::create_directories(folders.cache);

    std::set<std::string> groups;
    std::ostringstream index;
    for (const auto& [folder, drawings] : ReadDrawingsByFolder(folders.art)) {
        const std::string& group = *groups.insert(GroupName(folder, drawings)).first;
        const fs::path groupIndex = folders.output / (group + ".txt");
        if (!fs::exists(groupIndex)) BuildGroup(group, drawings, folders);
        index << std::ifstream(groupIndex).rdbuf();
    }

    for (const fs::path& file : fs::directory_iterator(folders.output)) {
        const std::string name = file.filename();
        if (!groups.contains(name.substr(0, name.find('.')))) fs::remove(file);
    }
    WriteText(folders.output / "index.txt", index.str());
}
