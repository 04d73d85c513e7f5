/*
 * Keeps a framebuffer with one RGBA8 renderbuffer as its colour, created on first need and given
 * new storage when the requested size changes, which discards the old picture.
 */
#include "platform/graphics/GlTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
}

unsigned GlTarget::Sized(int newWidth, int newHeight) {
    // Nothing is bound on this path, so callers bind the result themselves.
    if (newWidth == width && newHeight == height) return framebuffer;
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &storage);
    }
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Checked before the size is stored, so that a refused size is not mistaken for the current
    // one next time.
    if (newWidth < 1 || newHeight < 1 || newWidth > largest || newHeight > largest) {
        throw std::runtime_error("the graphics device cannot make a picture of that size");
    }
    width = newWidth;
    height = newHeight;
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    return framebuffer;
}
