#pragma once

#include "engine/math/Vec2.h"

/// Shaders that draw a draw list's vertices.
class GlProgram {
public:
    /// `shade` is the expression for a pixel, in terms of the vertices' `color` and the `texel` under it.
    explicit GlProgram(const char* shade);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use(Vec2 screenSize) const;

private:
    unsigned program;
    int screenSizeLocation;
};
