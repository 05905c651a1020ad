#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLabel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace bidtown {

/// The few element makers the scene builders need, over the engine's interface classes. One
/// place to swap for a declarative builder later.
class UiElements {
public:
    static engine::RectTransform* Rect(engine::GameObject* go);
    /// An element of `size` placed with its pivot at `anchor` of itself and of its parent.
    static engine::GameObject* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    /// An element that fills its parent, less `inset` canvas units on every side.
    static engine::GameObject* Fill(const std::string& name, engine::Transform* parent, float inset = 0.0f);
    /// A screen canvas root drawn above canvases of lower `sortingOrder`.
    static engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder);
    /// An image of `sprite` (none: a plain rectangle) tinted `color`.
    static engine::Image* Picture(engine::GameObject* go, const std::string& sprite, engine::Color color);
    static engine::TextLabel* Label(engine::GameObject* go, const std::string& text, float fontSize,
                                    engine::TextAlignment alignment = engine::TextAlignment::Center,
                                    engine::Color color = engine::Color(1.0f));
    /// A rounded button with a caption; its image is the graphic it tints.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                                      engine::Color color);
};

}  // namespace bidtown
