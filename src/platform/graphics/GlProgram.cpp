/*
 * Builds and links the shader pair behind one way of colouring vertices. The vertex shader is the
 * same for each program, while the fragment shader ends in the expression given to the
 * constructor. Use must come before drawing, since it selects the program and sets the scale of
 * its coordinates.
 */
#include "platform/graphics/GlProgram.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace {

// Positions run from 0 to screenSize and become -1 to 1 with y pointing up: on a screen 800 wide,
// x = 200 gives 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Left open after "pixel = "; the constructor adds the expression and the closing "; }".
constexpr const char* kFragmentShaderHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    // Leaning towards the larger mipmap level keeps outlines crisp.
    vec4 texel = texture(page, uv, -0.3);
    pixel = )";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does.
    glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const char* shade) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, (std::string(kFragmentShaderHead) + shade + "; }").c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver rejected a shader: ") + reason);
    }
    screenSizeLocation = glGetUniformLocation(program, "screenSize");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(Vec2 screenSize) const {
    glUseProgram(program);
    // A uniform is set on the program in use, so glUseProgram has to come first.
    glUniform2f(screenSizeLocation, screenSize.x, screenSize.y);
}
