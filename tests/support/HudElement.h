#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

/// A screen element with an image under `parent`, centre-anchored at `pos` with `size` on the
/// 1920x1080 layout, for tests that build their own controls on a scene's HUD.
inline engine::GameObject* HudElement(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                      engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    go->AddComponent<engine::Image>();
    return go;
}

}  // namespace testing_support
