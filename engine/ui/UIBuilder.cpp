/*
 * Turns a settings record into a ready-made object with its components attached. Most elements
 * start in Make, which creates the object and places its rectangle; the public calls then add an
 * image, label or behaviour on top and return the main component. Canvases skip Make, since they
 * take a name and size rather than settings. Compound elements call Make again with the first
 * component as parent, which is how a button gets its label and a scroll view its content.
 */
#include "engine/ui/UIBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Adds the sprite, tint and hit-test setting an image-backed element takes from its settings.
Image* AddImage(GameObject* go, const UISettings& s) {
    // With no colour in the settings the tint is left as the image component starts out, so
    // callers can still tell "unset" from white and choose their own fallback.
    auto* image = go->AddComponent<Image>();
    image->SetSprite(s.sprite);
    if (s.color) image->SetColor(*s.color);
    image->SetRaycastTarget(s.raycastTarget);
    return image;
}

}  // namespace

// A null object or component becomes a null transform, which the canvas and element calls treat as
// "make a root object".
UIBuilder::Parent::Parent(GameObject* object) : transform(object ? object->transform() : nullptr) {}
UIBuilder::Parent::Parent(const Component* component) : transform(component ? component->transform() : nullptr) {}

GameObject* UIBuilder::Make(Parent parent, const UISettings& s, const char* kind) {
    GameObject* go = GameObject::Create(s.name.empty() ? kind : s.name, parent.transform, std::make_unique<RectTransform>());
    auto* rt = RectTransform::Of(go);
    const Anchor& a = s.anchor;
    // The default is chosen per axis: TopStretch spans x from 0 to 1 but has y at 1 for both, so
    // its size becomes (0, 100), meaning the parent's full width and 100 units of height.
    Vector2 size = s.size.value_or(Vector2(a.min.x == a.max.x ? 100.0f : 0.0f, a.min.y == a.max.y ? 100.0f : 0.0f));
    // Pivot and anchors first: the anchored position and size are read under them.
    rt->SetAnchors(a.min, a.max);
    // The middle of the anchors puts the pivot on the edge the element hangs from: TopLeft gives
    // (0, 1), TopStretch gives (0.5, 1).
    rt->SetPivot(s.pivot.value_or((a.min + a.max) * 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(s.position);
    // Callers add their components after this returns, so on a hidden element those are attached
    // to an object that is already inactive.
    if (!s.active) go->SetActive(false);
    return go;
}

GameObject* UIBuilder::Object(Parent parent, const UISettings& settings) { return Make(parent, settings, "Element"); }

Canvas* UIBuilder::ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name, nullptr, std::make_unique<RectTransform>());
    auto* canvas = go->AddComponent<Canvas>();
    if (sortingOrder != 0) canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

Canvas* UIBuilder::WorldCanvas(const std::string& name, Parent parent, Vector2 size, float unitsPerMetre) {
    GameObject* go = GameObject::Create(name, parent.transform, std::make_unique<RectTransform>());
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::World);
    RectTransform::Of(go)->SetSizeDelta(size);
    // Scales canvas units down to metres: at 100 units per metre the scale is 0.01, so a 250-unit
    // width spans 2.5 metres under an unscaled parent. Zero or negative input falls back to 100,
    // which avoids dividing by zero or mirroring the canvas.
    go->transform()->SetLocalScale(Vector3(1.0f / (unitsPerMetre > 0.0f ? unitsPerMetre : 100.0f)));
    return canvas;
}

engine::Image* UIBuilder::Image(Parent parent, const UISettings& s) {
    return AddImage(Make(parent, s, "Image"), s);
}

// Shared by text elements and button labels; the alignment passed in is just the fallback for
// settings that name none. Colour is left to the callers because the two read it from different
// fields.
void UIBuilder::Style(TextLabel* label, const UISettings& s, TextAlignment alignment) {
    label->SetText(s.text);
    if (s.fontSize) label->SetFontSize(*s.fontSize);
    label->SetAlignment(s.alignment.value_or(alignment));
    label->SetWordWrap(s.wordWrap);
}

TextLabel* UIBuilder::Text(Parent parent, const UISettings& s) {
    auto* label = Make(parent, s, "Text")->AddComponent<TextLabel>();
    Style(label, s, TextAlignment::Left);
    if (s.color) label->SetColor(*s.color);
    label->SetRaycastTarget(s.raycastTarget);
    return label;
}

engine::Button* UIBuilder::Button(Parent parent, const UISettings& s) {
    // Here the settings' colour tints the background; the label takes textColor instead.
    engine::Image* image = AddImage(Make(parent, s, "Button"), s);
    // The button sits on the same object as its image, so a press that hits the image finds the
    // button without climbing the tree.
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    if (s.onClick) button->onClick.AddListener(s.onClick);
    if (!s.text.empty()) {
        // The label fills the button and lets presses through to it.
        auto* label = Make(image, {.name = "Label", .anchor = Anchor::Stretch}, "Label")->AddComponent<TextLabel>();
        Style(label, s, TextAlignment::Center);
        if (s.textColor) label->SetColor(*s.textColor);
        label->SetRaycastTarget(false);
    }
    return button;
}

PanelGroup* UIBuilder::Panel(Parent parent, const UISettings& s) {
    GameObject* go = Make(parent, s, "Panel");
    auto* group = go->AddComponent<PanelGroup>();
    // The image goes on the panel's own object, not on a child, so anything put under the panel is
    // drawn as its descendant.
    if (!s.sprite.empty() || s.color) AddImage(go, s);
    return group;
}

engine::ScrollView* UIBuilder::ScrollView(Parent parent, const UISettings& s) {
    // The view is see-through unless it is given a colour.
    engine::Image* view = AddImage(Make(parent, s, "ScrollView"), s);
    if (!s.color) view->SetColor(Color(0.0f));
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollView>();
    // TopStretch also gives this object a pivot of (0.5, 1), so its top edge stays put and added
    // rows extend it downwards.
    GameObject* content = Make(view, {.name = "Content", .anchor = Anchor::TopStretch}, "Content");
    content->AddComponent<VerticalLayoutGroup>()->SetStretchChildren(true);
    content->AddComponent<ContentSizeFitter>();
    scroll->content = RectTransform::Of(content);
    return scroll;
}

}  // namespace engine
