#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A linked GLSL program. Sources carry no #version line: the program adds the desktop one.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    /// Compiles and links; on failure `error` holds the driver's log, prefixed with `name`.
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment,
               std::string& error);
    void Use() const;
    unsigned id() const { return program_; }
    /// -1 for a uniform the program does not use.
    int Uniform(const char* name) const;

    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const Vector2& value) const;
    void Set(const char* name, const Vector3& value) const;
    void Set(const char* name, const Vector4& value) const;
    void Set(const char* name, const Matrix4& value) const;

private:
    unsigned program_ = 0;
};

}  // namespace engine
