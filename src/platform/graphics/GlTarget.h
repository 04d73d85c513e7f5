#pragma once

/// An off-screen picture to draw into.
class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    /// Returns the framebuffer, made or remade to be of this size.
    unsigned Sized(int width, int height);

private:
    unsigned framebuffer = 0, storage = 0;
    int width = 0, height = 0;
};
