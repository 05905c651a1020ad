/*
 * Keeps colours and floats in maps by name, and mirrors the two most read colours in plain fields.
 * Changes go through the two named setters, which keep mirrors and version in step; reading an
 * unknown name does not add it.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderKind shaderKind, std::string materialName) : name(std::move(materialName)), shader(shaderKind) {
    // Written straight to the maps, so the version stays 0; the values must equal the initial
    // color_ and emission_, or the mirrors would disagree from the start.
    colors_["_Color"] = Color(1.0f);
    colors_["_EmissionColor"] = Color(0.0f, 0.0f, 0.0f, 1.0f);
    floats_["_OutlineWidth"] = 0.03f;
}

std::shared_ptr<Material> Material::Create(ShaderKind shaderKind, const Color& color) {
    auto m = std::make_shared<Material>(shaderKind);
    m->SetColor("_Color", color);
    return m;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(0.0f, 0.0f, 0.0f, 1.0f) : it->second;
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = colors_.find(property);
    // The maps compare without building a string, so one is allocated only when the name is new.
    if (it == colors_.end()) colors_.emplace(std::string(property), value);
    else it->second = value;
    if (property == "_Color") color_ = value;
    if (property == "_EmissionColor") emission_ = value;
    ++version_;
}

bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end()) floats_.emplace(std::string(property), value);
    else it->second = value;
    ++version_;
}

}  // namespace engine
