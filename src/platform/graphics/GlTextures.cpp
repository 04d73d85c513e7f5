/*
 * Keeps a device copy for each texture id and decides when to make, refresh and drop it.
 * MakeRoomFor runs before a list is drawn: it stamps the entries the list uses, frees those of
 * destroyed textures and then drops the longest unused while the total is over budget. Bind then
 * creates and fills a copy where one is lacking. A texture's destruction only marks its entry,
 * because a list may still draw it.
 */
#include "platform/graphics/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/graphics/Texture.h"

namespace {

constexpr int kBytesPerTexel = 4;
/// Enough for a run and a young tank together. A page takes a few milliseconds to come back.
constexpr std::size_t kBudgetBytes = 110 << 20;

// Works on the texture currently bound. Its size and level count are fixed from here on.
void Allocate(const Texture& texture) {
    glTexStorage2D(GL_TEXTURE_2D, texture.Levels(), GL_RGBA8, texture.Width(), texture.Height());
    // Blending two levels would cost software rendering twice as much and only soften the art.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.Levels() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Reads a few rows at a time, so that a page is never in memory twice.
void UploadFile(const Texture& texture) {
    constexpr int kRowsAtOnce = 32;
    std::ifstream file(texture.File(), std::ios::binary);
    std::vector<char> rows(std::size_t(texture.Width()) * kRowsAtOnce * kBytesPerTexel);
    for (int level = 0; level < texture.Levels(); ++level) {
        // The file holds the levels one after another without gaps, each half the size of the last
        // but at least 1. A level 100 rows high is read as 32, 32, 32 and 4 rows.
        const int width = std::max(1, texture.Width() >> level), height = std::max(1, texture.Height() >> level);
        for (int y = 0; y < height; y += kRowsAtOnce) {
            const int count = std::min(kRowsAtOnce, height - y);
            if (!file.read(rows.data(), std::streamsize(width) * count * kBytesPerTexel)) {
                throw std::runtime_error("cannot read the atlas page " + texture.File());
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        }
    }
}

void UploadRegion(const Texture& texture, Texture::Region region) {
    // An empty region means that nothing has changed.
    if (region.width == 0) return;
    // In a texture 256 wide, a region at x = 10, y = 2 starts at byte (2 * 256 + 10) * 4 = 2088.
    const std::size_t first = (std::size_t(region.y) * texture.Width() + region.x) * kBytesPerTexel;
    // Lets OpenGL step over the rest of each full row. It is reset afterwards because UploadFile
    // passes rows without gaps.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.Texels().data() + first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

GlTextures::GlTextures() {
    Texture::Destroyed().Add(this, &GlTextures::Forget);
}

GlTextures::~GlTextures() {
    Texture::Destroyed().Remove(this, &GlTextures::Forget);
    for (const auto& [id, copy] : copies) {
        if (copy.name != 0) glDeleteTextures(1, &copy.name);
    }
}

void GlTextures::Forget(std::uint32_t id) {
    // Makes an entry even for a texture never drawn, so that Bind can tell that the batch's
    // pointer must not be followed.
    copies[id].textureDestroyed = true;
}

void GlTextures::MakeRoomFor(std::span<const DrawList::Command> batches) {
    ++frame;
    for (const DrawList::Command& batch : batches) {
        if (!batch.texture) continue;
        Copy& copy = copies[batch.textureId];
        // The pointer of a destroyed texture is no longer valid, so its entry keeps the size noted
        // earlier.
        if (!copy.textureDestroyed) {
            // The extra third covers the smaller levels, 1/4 + 1/16 and so on. A page of 2048 by
            // 2048 counts as 22,369,621 bytes, so five fit the budget and a sixth does not.
            copy.bytes = std::size_t(batch.texture->Width()) * batch.texture->Height() * kBytesPerTexel * 4 / 3;
        }
        copy.lastFrame = frame;
    }

    // The list that last drew a destroyed texture is no longer drawn.
    for (auto next = copies.begin(); next != copies.end();) {
        // Steps on before the erase, which invalidates the erased entry's iterator.
        const auto entry = next++;
        if (!entry->second.textureDestroyed || entry->second.lastFrame == frame) continue;
        if (entry->second.name != 0) glDeleteTextures(1, &entry->second.name);
        copies.erase(entry);
    }

    std::size_t total = 0;
    // Includes textures of this frame that are not uploaded yet, so room is made ahead of them.
    for (const auto& [id, copy] : copies) total += copy.bytes;
    while (total > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest entry belongs to this frame, all do, and the total is left over
        // budget.
        if (oldest->second.lastFrame == frame) return;
        total -= oldest->second.bytes;
        glDeleteTextures(1, &oldest->second.name);
        copies.erase(oldest);
    }
}

bool GlTextures::Bind(const DrawList::Command& batch) {
    Copy& copy = copies[batch.textureId];
    // The last uploaded copy still serves; without one there is nothing to draw.
    if (copy.textureDestroyed) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        return copy.name != 0;
    }
    const Texture& texture = *batch.texture;
    const bool isNew = copy.name == 0;
    if (isNew) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) Allocate(texture);

    if (texture.File().empty()) {
        // Asked for even when the copy is new, though the whole upload then covers whatever
        // changed.
        const Texture::Region changes = texture.TakeChanges();
        UploadRegion(texture, isNew ? Texture::Region{0, 0, texture.Width(), texture.Height()} : changes);
    } else if (isNew) {
        UploadFile(texture);
    }
    return true;
}

std::size_t GlTextures::Count() const {
    // MakeRoomFor and Forget add entries that have no device copy yet, and these are left out.
    return std::ranges::count_if(copies, [](const auto& entry) { return entry.second.name != 0; });
}
