/*
 * Passes drawing on to a GlRenderer that lives together with its own off-screen context. The first
 * Draw or SavePicture creates both, while TextureCopies answers 0 until then without starting
 * anything.
 */
#include "platform/graphics/OffScreenRenderer.h"

#include "platform/graphics/GlContext.h"
#include "platform/graphics/GlRenderer.h"

// The order matters: the renderer needs a current context both when it is made and when it is
// destroyed.
struct OffScreenRenderer::Started {
    GlContext context = GlContext::OffScreen();
    GlRenderer renderer;
};

// Defined here because destroying the unique_ptr needs the complete Started.
OffScreenRenderer::OffScreenRenderer() = default;
OffScreenRenderer::~OffScreenRenderer() = default;

int OffScreenRenderer::Draw(const DrawList& list) {
    return Start().DrawOffScreen(list);
}

void OffScreenRenderer::SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) {
    Start().SavePicture(list, file, sizeMultiplier);
}

std::size_t OffScreenRenderer::TextureCopies() const {
    return started ? started->renderer.TextureCopies() : 0;
}

GlRenderer& OffScreenRenderer::Start() {
    if (!started) started = std::make_unique<Started>();
    return started->renderer;
}
