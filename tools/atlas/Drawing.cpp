/*
 * Turns an SVG source into text that renders as one bitmap, and records where each sprite lies in
 * it. The constructor reads the file with its includes pasted in, then either takes the whole
 * drawing as one sprite or lays the symbols of a sheet out side by side. Rendering runs
 * `rsvg-convert` on that text, with the text's hash as the key to the cache, so a change in an
 * included file also leads to a new rendering.
 */
#include "Drawing.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Packing.h"

namespace fs = std::filesystem;

namespace {

// Texels to one view box unit, where neither the symbol nor the root has a `data-scale`.
constexpr float kDefaultScale = 2;
constexpr int kLargestSprite = 4096;
constexpr int kDeepestInclude = 16;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

bool Is(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, Xml(name));
}

// A missing attribute reads the same as an empty one. libxml2 hands over a copy, which has to be
// freed here.
std::string Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, Xml(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

void Set(xmlNode* node, const char* name, const std::string& value) {
    xmlSetProp(node, Xml(name), Xml(value.c_str()));
}

// The list is taken beforehand, so callers can unlink or insert nodes while they go through it.
std::vector<xmlNode*> Elements(xmlNode* parent) {
    std::vector<xmlNode*> elements;
    for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
        elements.push_back(node);
    }
    return elements;
}

// Declared early because reading and pasting call each other, one level deeper for each nested
// include.
Document Read(const fs::path& file, int depth);

/// Replaces every include below `parent` by what the included file's root holds.
void PasteIncludes(xmlNode* parent, const fs::path& folder, int depth) {
    for (xmlNode* node : Elements(parent)) {
        if (!Is(node, "include")) {
            PasteIncludes(node, folder, depth);
            continue;
        }
        // The path is relative to the file that holds the include. The included file comes back
        // with its own includes already pasted, each found from its own folder.
        const Document included = Read(folder / Attribute(node, "href"), depth + 1);
        // Pieces go in before the include, in their order, so the drawing order is kept. They must
        // be copies, since `included` frees its nodes at the end of this pass. Attributes of the
        // included root are not carried over.
        for (xmlNode* piece : Elements(xmlDocGetRootElement(included.get()))) {
            xmlAddPrevSibling(node, xmlDocCopyNode(piece, node->doc, 1));
        }
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

Document Read(const fs::path& file, int depth) {
    // The source itself has depth 0, so 16 nested includes pass and the next one throws. A file
    // that includes itself ends here.
    if (depth > kDeepestInclude) throw std::runtime_error("its includes go round in a circle");
    Document document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document) throw std::runtime_error("cannot read " + file.string());
    PasteIncludes(xmlDocGetRootElement(document.get()), file.parent_path(), depth);
    return document;
}

// Takes commas or spaces, as in "0,0 64,32". A missing attribute fails like a short one, and
// anything after the fourth number is ignored.
std::array<float, 4> FourNumbers(const xmlNode* node, const char* name) {
    std::string text = Attribute(node, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers) stream >> number;
    if (!stream) throw std::runtime_error(fmt::format("{} '{}' needs four numbers", name, Attribute(node, "id")));
    return numbers;
}

// Text that is no number gives 0, which the size check in `ReadFigure` then rejects.
float Scale(const xmlNode* node, float fallback) {
    const std::string text = Attribute(node, "data-scale");
    return text.empty() ? fallback : std::strtof(text.c_str(), nullptr);
}

Figure ReadFigure(const xmlNode* node, std::string name, float scale) {
    Figure figure;
    figure.name = std::move(name);
    figure.viewBox = FourNumbers(node, "viewBox");
    if (xmlHasProp(node, Xml("data-border"))) figure.border = FourNumbers(node, "data-border");
    figure.repeats = Attribute(node, "data-repeat") == "true";
    // Trimming is set on the root and so holds for all symbols of a sheet, while border, repeat
    // and scale can differ between them.
    figure.trims = Attribute(xmlDocGetRootElement(node->doc), "data-trim") == "true";
    // Rounded up to whole texels: 20.3 units at scale 2 are 40.6 and become 41.
    figure.area.width = int(std::ceil(figure.viewBox[2] * Scale(node, scale)));
    figure.area.height = int(std::ceil(figure.viewBox[3] * Scale(node, scale)));
    const auto [shorter, longer] = std::minmax(figure.area.width, figure.area.height);
    if (shorter < 1 || longer > kLargestSprite) {
        throw std::runtime_error(fmt::format("{} must be 1 to {} texels each way", figure.name, kLargestSprite));
    }
    return figure;
}

/// The symbols that make the root a sheet. Of two with one id, the first counts.
std::vector<xmlNode*> SpriteSymbols(xmlNode* root) {
    std::set<std::string> seen;
    std::vector<xmlNode*> symbols = Elements(root);
    // A symbol whose id starts with an underscore makes no sprite, but it stays in the document
    // for others to refer to.
    std::erase_if(symbols, [&](const xmlNode* node) {
        const std::string id = Attribute(node, "id");
        return !Is(node, "symbol") || id.starts_with('_') || !seen.insert(id).second;
    });
    return symbols;
}

// Sizes are rounded up, so their proportions can differ slightly from the view box. With "none"
// the picture is stretched to fill the canvas instead of leaving a thin empty edge.
void SetCanvas(xmlNode* root, int width, int height) {
    Set(root, "width", std::to_string(width));
    Set(root, "height", std::to_string(height));
    Set(root, "preserveAspectRatio", "none");
}

/// Hides what the sheet's root holds and shows each symbol once, at its own place.
void LayOutSheet(xmlNode* root, const std::vector<xmlNode*>& symbols, std::vector<Figure>& figures) {
    constexpr int kGap = 2, kLargestSheet = 8192;
    std::vector<TexelRect> places;
    // Places, figures and symbols share one index. The gap keeps the rendered edge of one figure
    // out of the next.
    for (const Figure& figure : figures) places.push_back({0, 0, figure.area.width + kGap, figure.area.height + kGap});
    const std::vector<PackedPage> pages = Pack(places, kLargestSheet);
    // A drawing is rendered to a single bitmap, so a second page has nowhere to go.
    if (pages.size() > 1) throw std::runtime_error("the sheet is too large");

    // Listed before `defs` is added, which would otherwise be moved into itself. The content is
    // moved and not deleted, because the `use` elements below and the symbols themselves refer to
    // it by id.
    const std::vector<xmlNode*> content = Elements(root);
    xmlNode* hidden = xmlNewChild(root, nullptr, Xml("defs"), nullptr);
    for (xmlNode* node : content) {
        xmlUnlinkNode(node);
        xmlAddChild(hidden, node);
    }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        TexelRect& area = figures[i].area;
        area.x = places[i].x;
        area.y = places[i].y;
        const float width = figures[i].viewBox[2], height = figures[i].viewBox[3];
        xmlNode* use = xmlNewChild(root, nullptr, Xml("use"), nullptr);
        Set(use, "href", "#" + Attribute(symbols[i], "id"));
        Set(use, "width", fmt::to_string(width));
        Set(use, "height", fmt::to_string(height));
        // Scales view box units to the rounded size, 41 / 20.3 for the width above. Areas count
        // from the bottom but SVG from the top: on a page 100 high, an area at y 10 with height 30
        // starts at 100 - 10 - 30 = 60.
        Set(use, "transform",
            fmt::format("translate({} {}) scale({} {})", area.x, pages[0].height - area.y - area.height,
                        area.width / double(width), area.height / double(height)));
    }
    // Without a view box one unit is one texel, as the transforms above assume.
    xmlUnsetProp(root, Xml("viewBox"));
    SetCanvas(root, pages[0].width, pages[0].height);
}

std::string Text(xmlDoc* document) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(document, &bytes, &size);
    std::string text(reinterpret_cast<const char*>(bytes), size);
    xmlFree(bytes);
    return text;
}

// The arguments are copies because `posix_spawnp` wants writable strings. The program is looked up
// on the PATH and gets no shell, so paths need no quoting. A status of 0 means that it ended
// normally with exit code 0.
bool Rasterise(std::string svgFile, std::string pngFile) {
    std::string program = "rsvg-convert", output = "--output";
    char* arguments[] = {program.data(), output.data(), pngFile.data(), svgFile.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

// The try block covers the whole constructor, so every error names the source, even one from an
// include. The handler uses the parameter, as the members are already gone by then.
Drawing::Drawing(const fs::path& source, const std::string& name) try : file(source) {
    const Document document = Read(file, 0);
    xmlNode* root = xmlDocGetRootElement(document.get());
    const std::vector<xmlNode*> symbols = SpriteSymbols(root);
    // A drawing without symbols is one sprite named after the file, like "ui/coin"; a sheet's
    // sprites add their id, like "ui/icons/star".
    if (symbols.empty()) {
        const TexelRect area = figures.emplace_back(ReadFigure(root, name, kDefaultScale)).area;
        SetCanvas(root, area.width, area.height);
    } else {
        for (const xmlNode* symbol : symbols) {
            figures.push_back(ReadFigure(symbol, name + "/" + Attribute(symbol, "id"), Scale(root, kDefaultScale)));
        }
        LayOutSheet(root, symbols, figures);
    }
    svg = Text(document.get());
} catch (const std::exception& error) {
    throw std::runtime_error(source.string() + ": " + error.what());
}

Bitmap Drawing::Render(const fs::path& cache) const {
    const fs::path rendered = cache / fmt::format("{:016x}.png", Hash());
    if (!fs::exists(rendered)) {
        // Several builds may share the cache, so the picture takes its name only once it is whole.
        static std::atomic<int> serial;
        // Process id and serial keep the names apart between builds and between the threads of one
        // build. The scratch files lie in the cache itself, so the rename stays within one file
        // system and replaces the target in one step.
        const std::string scratch = cache / fmt::format("scratch-{}-{}", getpid(), serial++);
        std::ofstream(scratch + ".svg") << svg;
        const bool done = Rasterise(scratch + ".svg", scratch + ".png");
        fs::remove(scratch + ".svg");
        if (!done) throw std::runtime_error(file.string() + ": rsvg-convert could not render it");
        fs::rename(scratch + ".png", rendered);
    }
    return Bitmap::ReadPng(rendered);
}
