#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

class Drawable;
class DrawList;
class Material;
class Sprite;
struct Matrix;
struct View;
template <class T>
class TypeInfo;

/// Triangles, written in content or built at run time.
class Mesh {
public:
    static void Describe(TypeInfo<Mesh>& type);

    /// One mesh, in world space, that looks as these sprites and meshes do now.
    static Mesh Merge(std::span<const Drawable* const> drawables);

    /// Adds a piece that keeps its own texture, placed by `matrix` and tinted.
    void Append(const Mesh& piece, const Matrix& matrix, const Sprite* sprite, Color tint);

    void Draw(DrawList& list, const View& view, const Matrix& matrix, const Material& material, Color tint) const;

    std::vector<Vec3> vertices;
    /// One for each vertex, or none. A texture spans 0 to 1.
    std::vector<Vec2> uvs;
    /// One for each vertex, or none.
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
};
