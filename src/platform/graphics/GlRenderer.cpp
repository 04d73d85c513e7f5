/*
 * Turns a draw list into OpenGL draw calls, aimed at the window's back buffer or at an off-screen
 * target that can be read back into a PNG. Both ways meet in Draw, which batches the list, makes
 * room for its textures, uploads vertices and indices, and then draws the batches in order,
 * blurring what lies beneath the sharp ones. The vertex array and its two buffers are bound once
 * in the constructor, and later uploads and draws count on their staying bound.
 */
#include "platform/graphics/GlRenderer.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes an offset
}

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
}

/// Writes RGBA pixels, bottom row first, as an opaque picture.
void WritePng(const std::string& file, int width, int height, std::vector<std::uint8_t> pixels) {
    // Packs RGBA into RGB within the same buffer. Going forwards is what makes this work: pixel 2
    // moves from bytes 8-10 to bytes 6-8, and no byte is overwritten before it has been read.
    for (std::size_t i = 0; i < pixels.size() / 4; ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel) pixels[3 * i + channel] = pixels[4 * i + channel];
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    // The negative stride tells libpng that the rows run from bottom to top, the order in which
    // glReadPixels delivers them.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), -3 * width, nullptr)) {
        throw std::runtime_error("cannot write " + file + ": " + image.message);
    }
}

}  // namespace

GlRenderer::GlRenderer() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array has to be bound first, because it records the index buffer and the
    // attributes set below. Each attribute also remembers the vertex buffer bound at the time of
    // its call.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    glEnable(GL_BLEND);
    // The source colour is added in full, so shaders must put out colours already multiplied by
    // their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlRenderer::DrawToWindow(const DrawList& list, int left) {
    // Framebuffer 0 is the window's own.
    Draw(list, {0, int(list.ScreenSize().x), int(list.ScreenSize().y), left});
}

int GlRenderer::DrawOffScreen(const DrawList& list) {
    Draw(list, OffScreenSurface(list, 1));
    glFinish();
    return int(batcher.Batches().size());
}

void GlRenderer::SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) {
    const Surface surface = OffScreenSurface(list, sizeMultiplier);
    Draw(list, surface);
    std::vector<std::uint8_t> pixels(std::size_t(surface.width) * surface.height * 4);
    // Reads the framebuffer that Draw leaves bound. Rows of four-byte pixels fit OpenGL's default
    // row alignment of 4, so the buffer needs no padding.
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    WritePng(file, surface.width, surface.height, std::move(pixels));
}

// The multiplier enlarges only the target, while the shaders still scale by the list's own size. A
// list of 800 by 600 with a multiplier of 2 fills 1600 by 1200 pixels with the same layout.
GlRenderer::Surface GlRenderer::OffScreenSurface(const DrawList& list, int sizeMultiplier) {
    const int width = int(list.ScreenSize().x) * sizeMultiplier, height = int(list.ScreenSize().y) * sizeMultiplier;
    return {offScreen.Sized(width, height), width, height};
}

void GlRenderer::Draw(const DrawList& list, Surface surface) {
    batcher.Build(list);
    // Needs the batches just built, and must precede any Bind, so that the textures of this list
    // are marked as in use before old copies are dropped.
    textures.MakeRoomFor(batcher.Batches());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batcher.Indices().size_bytes()), batcher.Indices().data(),
                 GL_STREAM_DRAW);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.left, 0, surface.width, surface.height);
    // The viewport does not limit a clear, so the strip left of the picture turns black too.
    glClear(GL_COLOR_BUFFER_BIT);

    // The first batches form the backdrop to be blurred; the rest are drawn sharply on top of it.
    const std::size_t blurred = batcher.BlurredBatches();
    DrawBatches(batcher.Batches().first(blurred), list.ScreenSize(), surface);
    if (blurred > 0) Blur(surface);
    DrawBatches(batcher.Batches().subspan(blurred), list.ScreenSize(), surface);
}

void GlRenderer::DrawBatches(std::span<const DrawList::Command> batches, Vec2 screenSize, Surface surface) {
    // Converts list units to surface pixels. The scale comes from the width and serves both axes:
    // with 1600 pixels for 800 units, 10.3 becomes 20.6 and rounds to 21.
    const auto toPixel = [scale = float(surface.width) / screenSize.x](float at) {
        return int(std::lround(at * scale));
    };
    for (const DrawList::Command& batch : batches) {
        if (batch.texture && !textures.Bind(batch)) continue;
        (!batch.texture ? plain : batch.shading == Shading::Silhouette ? silhouette : tinted).Use(screenSize);
        if (const std::optional<Rect>& clip = batch.clip) {
            // Rounds the edges rather than the size, so that clips that touch in the list also
            // touch in pixels. At scale 1, x = 10.4 with a width of 5.2 covers pixels 10 to 16,
            // and a neighbour starting at 15.6 begins at 16. OpenGL refuses a negative size, hence
            // the lower limit of 0.
            const int left = toPixel(clip->x), bottom = toPixel(clip->y);
            glEnable(GL_SCISSOR_TEST);
            glScissor(surface.left + left, bottom, std::max(0, toPixel(clip->x + clip->width) - left),
                      std::max(0, toPixel(clip->y + clip->height) - bottom));
        }
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        // The scissor would otherwise also cut the next unclipped batch, the blits in Blur and the
        // next clear.
        glDisable(GL_SCISSOR_TEST);
    }
}

// Halves the picture a few times and enlarges it again, step by step.
void GlRenderer::Blur(Surface surface) {
    // The surface comes first, followed by ever smaller steps: 800 by 600 leads to 400 by 300, 200
    // by 150 and 100 by 75. A side stops at 1, since GlTarget refuses anything less.
    std::array<Surface, std::tuple_size_v<decltype(blurSteps)> + 1> chain{surface};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int width = std::max(1, chain[i - 1].width / 2), height = std::max(1, chain[i - 1].height / 2);
        chain[i] = {blurSteps[i - 1].Sized(width, height), width, height};
    }
    const auto resample = [](Surface from, Surface to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
        glBlitFramebuffer(from.left, 0, from.left + from.width, from.height, to.left, 0, to.left + to.width, to.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    };
    for (std::size_t i = 1; i < chain.size(); ++i) resample(chain[i - 1], chain[i]);
    // The way back overwrites each step and at last the surface itself.
    for (std::size_t i = chain.size() - 1; i > 0; --i) resample(chain[i], chain[i - 1]);
    // Resampling leaves separate framebuffers bound for reading and drawing. This joins them
    // again, or SavePicture would read its pixels from the first blur step.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
}
