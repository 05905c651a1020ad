/*
 * Turns vertex and fragment source into one linked program and sets its uniforms by name. Build
 * must succeed first, and Use must come before Set, because glUniform calls act on the program in
 * use.
 */
#include "engine/render/gl/GlShader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// GLSL 3.30 core; the sources stay within what GLSL ES 3.00 also accepts.
const char* kHeader = "#version 330 core\nprecision highp float;\n";

// The header is passed as the first string because #version has to come before everything else,
// including any #define the caller put in front. Returns 0 on failure, with the driver's log cut
// to 2047 characters.
unsigned Compile(GLenum kind, const std::string& source, std::string& log) {
    unsigned shader = glCreateShader(kind);
    const char* parts[2] = {kHeader, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Needs the GL context still current if a program was built.
GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

// The new program replaces the old one only after it has linked, so a failed rebuild leaves the
// previous program usable.
bool GlShader::Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                     std::string& error) {
    std::string log;
    unsigned vs = Compile(GL_VERTEX_SHADER, vertex, log);
    if (!vs) {
        error = name + " vertex shader: " + log;
        return false;
    }
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + log;
        return false;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps attached shaders alive; they go when it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        error = name + " link: " + buffer;
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void GlShader::Use() const { glUseProgram(program_); }
// Asks the driver on every call, so no location goes stale after a rebuild. GL ignores a set to
// location -1.
int GlShader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
void GlShader::Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
void GlShader::Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
void GlShader::Set(const char* name, const Vector2& v) const { glUniform2fv(Uniform(name), 1, glm::value_ptr(v)); }
void GlShader::Set(const char* name, const Vector3& v) const { glUniform3fv(Uniform(name), 1, glm::value_ptr(v)); }
void GlShader::Set(const char* name, const Vector4& v) const { glUniform4fv(Uniform(name), 1, glm::value_ptr(v)); }
// GL_FALSE because glm already stores matrices by column, as GL expects.
void GlShader::Set(const char* name, const Matrix4& m) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
