#pragma once

#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

class Drawable;
class DrawList;
class Material;
class Sprite;
class Texture;
struct Matrix;
struct View;

/// Triangles, written in content or built at run time.
class Mesh {
public:
    static void Describe(TypeInfo<Mesh>& type);

    /// One mesh, in world space, that looks as these sprites and meshes do now.
    static Mesh Merge(std::span<const Ref<Drawable>> drawables);

    /// Adds another mesh's triangles, placed by `matrix`, tinted, and keeping `sprite` (or none) as their texture.
    void Append(const Mesh& other, const Matrix& matrix, const Sprite* sprite, Color tint);

    void Draw(DrawList& list, const View& view, const Matrix& matrix, const Material& material, Color tint) const;

    std::vector<Vec3> vertices;
    /// One for each vertex, or none. A texture spans 0 to 1.
    std::vector<Vec2> uvs;
    /// One for each vertex, or none.
    std::vector<Color> colors;
    std::vector<int> triangles;

private:
    /// Appended triangles that share a texture.
    struct Piece {
        struct Vertex {
            Vec3 position;
            Vec2 uv;
            Color color;
        };
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> triangles;
    };

    Vec2 UvOf(std::size_t vertex) const { return vertex < uvs.size() ? uvs[vertex] : Vec2(); }
    Color ColorOf(std::size_t vertex) const { return vertex < colors.size() ? colors[vertex] : Color(); }
    void CheckTriangles() const;

    std::vector<Piece> pieces;
};
