#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// How the renderer shades a material.
enum class ShaderKind {
    /// Diffuse lighting from the sun plus ambient; "_Color" tints, "_EmissionColor" adds.
    Lit,
    /// Flat "_Color", no lighting (sky, markers, effects).
    Unlit,
    /// A shell drawn around the mesh in "_Color" (alpha = strength), glowing by "_EmissionColor".
    GlowOutline,
};

/// Colours and numbers by property name, and a shader kind. Materials are shared between
/// renderers through shared_ptr; copy one (std::make_shared<Material>(*m)) to change it for a
/// single object.
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit, const Color& color = Color(1.0f));

    std::string name;
    ShaderKind shader = ShaderKind::Lit;

    /// Unknown names read as opaque black; "_Color" starts white, "_EmissionColor" black.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    bool HasColor(std::string_view property) const;
    /// Unknown names read as 0. The outline reads "_OutlineWidth" (metres, 0.03 by default).
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    /// "_Color", without a lookup by name (the renderer reads it for every object each frame).
    Color color() const { return color_; }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    /// "_EmissionColor", without a lookup by name.
    Color emission() const { return emission_; }

    /// Rises on every change, so a renderer can re-upload only what moved.
    unsigned version() const { return version_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    unsigned version_ = 0;
    // Copies of the two colours every frame reads, kept with the map.
    Color color_{1.0f};
    Color emission_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
