/*
 * Collects a frame's triangles into shared vertex and index arrays and cuts the indices into
 * commands, one for each run with the same texture, shading and clip. Both arrays stay at their
 * largest size while counters say how much is in use, so a cleared list can refill them without
 * allocating. Quads and rectangles go through the triangle path, so the rules for starting a
 * command live in one place. Clear has to begin each new frame.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

namespace {

constexpr std::size_t kReservedQuads = 4096;
constexpr std::size_t kReservedCommands = 512;

}  // namespace

DrawList::DrawList() : vertices(4 * kReservedQuads), indices(6 * kReservedQuads) {
    commands.reserve(kReservedCommands);
}

void DrawList::Clear(Vec2 screenSize) {
    size = screenSize;
    verticesUsed = indicesUsed = blurredCommands = 0;
    commands.clear();
    // This also asks for a new command, without which the next addition would read the last of an
    // empty list.
    SetClip(std::nullopt);
}

void DrawList::SetClip(std::optional<Rect> value) {
    clip = value;
    needsNewCommand = true;
}

std::span<DrawVertex, 4> DrawList::AddQuad(const Texture* texture, Shading shading) {
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    return AddTriangles(texture, 4, kQuad, shading).first<4>();
}

void DrawList::AddRect(const Texture* texture, const Rect& screen, const Rect& uv, VertexColor color) {
    const std::span<DrawVertex, 4> quad = AddQuad(texture);
    quad[0] = {{screen.x, screen.y}, {uv.x, uv.y}, color};
    quad[1] = {{screen.x + screen.width, screen.y}, {uv.x + uv.width, uv.y}, color};
    quad[2] = {{screen.x + screen.width, screen.y + screen.height}, {uv.x + uv.width, uv.y + uv.height}, color};
    quad[3] = {{screen.x, screen.y + screen.height}, {uv.x, uv.y + uv.height}, color};
}

std::span<DrawVertex> DrawList::AddTriangles(const Texture* texture, std::size_t vertexCount,
                                             std::span<const int> triangles, Shading shading) {
    const std::uint32_t textureId = texture ? texture->Id() : 0;
    // Ids are compared instead of addresses, since a new texture may reuse an old address.
    if (needsNewCommand || commands.back().textureId != textureId || commands.back().shading != shading) {
        commands.push_back({texture, shading, clip, std::uint32_t(indicesUsed), 0, textureId});
        needsNewCommand = false;
    }
    commands.back().indexCount += std::uint32_t(triangles.size());

    if (verticesUsed + vertexCount > vertices.size()) vertices.resize(2 * (verticesUsed + vertexCount));
    if (indicesUsed + triangles.size() > indices.size()) indices.resize(2 * (indicesUsed + triangles.size()));
    const auto firstVertex = std::uint32_t(verticesUsed);
    // Callers count corners from 0, so with 4 vertices in use 0, 1, 2 become 4, 5, 6.
    for (const int corner : triangles) indices[indicesUsed++] = firstVertex + std::uint32_t(corner);
    verticesUsed += vertexCount;
    return {vertices.data() + firstVertex, vertexCount};
}

void DrawList::BlurSoFar() {
    blurredCommands = commands.size();
    // Otherwise later triangles could join the last blurred command.
    needsNewCommand = true;
}
