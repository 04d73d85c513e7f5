/*
 * Loads sprites by path from the atlas index. The first request reads the whole index and makes a
 * texture for each page, but leaves every sprite's numbers as text. `MakeSprite` parses them when
 * that sprite is asked for. The index owns the textures, and sprites only point at them.
 */
#include "engine/graphics/Sprite.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/device/Application.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeInfo.h"

namespace {

/// The index that the build writes beside the atlas pages; tools/atlas has its format.
class AtlasIndex {
public:
    /// Read on first use and kept, since it never changes while the game runs.
    static const AtlasIndex& Get() {
        static const AtlasIndex index(Application::Settings().builtContentFolder + "/atlas/");
        return index;
    }

    std::unique_ptr<Sprite> MakeSprite(std::string_view path) const {
        const auto found = entries.find(path);
        if (found == entries.end()) return nullptr;

        auto sprite = std::make_unique<Sprite>();
        Rect texels, viewBox, ink;
        Sprite::Border& border = sprite->border;
        std::istringstream numbers(found->second.numbers);
        // The order of these reads is the order of the numbers on the line.
        for (Rect* rect : {&texels, &viewBox}) numbers >> rect->x >> rect->y >> rect->width >> rect->height;
        numbers >> border.left >> border.top >> border.right >> border.bottom;
        numbers >> ink.x >> ink.y >> ink.width >> ink.height;

        sprite->texture = found->second.page;
        const Vec2 pageSize(float(sprite->texture->Width()), float(sprite->texture->Height()));
        // A 200-unit view box stored in 100 texels gives 2, so ink starting 10 texels in lies 20
        // units from the picture's edge.
        const Vec2 unitsPerTexel = viewBox.Size() / texels.Size();
        // The view box has y down and the bounds y up. A box with y -30 and height 100 gets its
        // bottom at 30 - 100 = -70 and its top at 30.
        sprite->bounds = {viewBox.x, -viewBox.y - viewBox.height, viewBox.width, viewBox.height};
        sprite->uv = {texels.Min() / pageSize, texels.Size() / pageSize};
        sprite->inkedBounds = {sprite->bounds.Min() + ink.Min() * unitsPerTexel, ink.Size() * unitsPerTexel};
        sprite->inkedUv = {(texels.Min() + ink.Min()) / pageSize, ink.Size() / pageSize};
        return sprite;
    }

private:
    struct Entry {
        const Texture* page;
        std::string numbers;
    };

    explicit AtlasIndex(const std::string& folder) {
        std::ifstream file(folder + "index.txt");
        if (!file) throw ContentError("the atlas has not been built: there is no {}index.txt", folder);
        for (std::string kind, name; file >> kind >> name;) {
            if (kind == "page") {
                int width = 0, height = 0, levels = 0;
                bool repeats = false;
                file >> width >> height >> levels >> repeats;
                pages.push_back(std::make_unique<Texture>(folder + name, width, height, levels, repeats));
            } else if (!pages.empty()) {
                // A sprite belongs to the nearest page line above it. A repeated name replaces the
                // earlier entry.
                Entry& entry = entries[name];
                entry.page = pages.back().get();
                std::getline(file, entry.numbers);
            }
        }
    }

    // Held by pointer so that the textures stay put as the vector grows, since entries and sprites
    // keep their addresses.
    std::vector<std::unique_ptr<Texture>> pages;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

void Sprite::Describe(TypeInfo<Sprite>& type) {
    type.LoadsWith([](std::string_view path) { return AtlasIndex::Get().MakeSprite(path); });
}
