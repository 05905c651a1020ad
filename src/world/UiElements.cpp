/*
 * Builds interface elements as game objects that carry a RectTransform, and hangs images, labels
 * and buttons on them. Some makers create and place an object, while Picture and Label add a
 * component to one that exists; TextButton chains both kinds. Nothing is kept between calls.
 */
#include "src/world/UiElements.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace bidtown {

// The cast is unchecked, so `go` must have been created with a RectTransform as its transform, as
// the makers below do.
RectTransform* UiElements::Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* UiElements::Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size) {
    GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    Rect(go)->SetAnchors(anchor, anchor);
    // Sharing the anchor makes the position an offset between matching corners: anchor (1, 1) with
    // position (-10, -10) keeps the element's (1, 1) corner 10 units inside the parent's.
    Rect(go)->SetPivot(anchor);
    Rect(go)->SetAnchoredPosition(position);
    Rect(go)->SetSizeDelta(size);
    return go;
}

GameObject* UiElements::Fill(const std::string& name, Transform* parent, float inset) {
    GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    Rect(go)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Rect(go)->SetAnchoredPosition({0.0f, 0.0f});
    // With stretched anchors the delta is added to the parent's size, so an inset of 8 gives -16,
    // 8 for either side.
    Rect(go)->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return go;
}

GameObject* UiElements::ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name, nullptr, std::make_unique<RectTransform>());
    go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return go;
}

Image* UiElements::Picture(GameObject* go, const std::string& sprite, Color color) {
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

TextLabel* UiElements::Label(GameObject* go, const std::string& text, float fontSize, TextAlignment alignment,
                             Color color) {
    auto* label = go->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetWordWrap(true);
    // Captions never take the press meant for what they sit on.
    label->SetRaycastTarget(false);
    return label;
}

Button* UiElements::TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, const std::string& caption, Color color) {
    GameObject* go = Element(name, parent, anchor, position, size);
    Image* image = Picture(go, "Button", color);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(image);
    // The font size follows the button's height: 60 units high gives 27.
    Label(Fill("Caption", go->transform()), caption, size.y * 0.45f);
    return button;
}

}  // namespace bidtown
