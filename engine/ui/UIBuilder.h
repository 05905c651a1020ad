#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;
class Image;
class PanelGroup;
class RectTransform;
class ScrollView;
class Transform;

/// Where an element hangs in its parent: one point, or a box whose sides follow the parent's.
struct Anchor {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
    Anchor() = default;
    Anchor(Vector2 point) : min(point), max(point) {}
    Anchor(Vector2 min, Vector2 max) : min(min), max(max) {}

    static const Anchor TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;
    /// The whole parent.
    static const Anchor Stretch;
    /// Full width along the parent's top or bottom edge (bars).
    static const Anchor TopStretch, BottomStretch;
};

inline const Anchor Anchor::TopLeft{Vector2(0.0f, 1.0f)};
inline const Anchor Anchor::Top{Vector2(0.5f, 1.0f)};
inline const Anchor Anchor::TopRight{Vector2(1.0f, 1.0f)};
inline const Anchor Anchor::Left{Vector2(0.0f, 0.5f)};
inline const Anchor Anchor::Center{Vector2(0.5f, 0.5f)};
inline const Anchor Anchor::Right{Vector2(1.0f, 0.5f)};
inline const Anchor Anchor::BottomLeft{Vector2(0.0f, 0.0f)};
inline const Anchor Anchor::Bottom{Vector2(0.5f, 0.0f)};
inline const Anchor Anchor::BottomRight{Vector2(1.0f, 0.0f)};
inline const Anchor Anchor::Stretch{Vector2(0.0f), Vector2(1.0f)};
inline const Anchor Anchor::TopStretch{Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f)};
inline const Anchor Anchor::BottomStretch{Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f)};

/// What an element looks like and where it sits, by name. Every field has a default, so a
/// call names only what differs; designated initializers must keep this order:
///   UIBuilder::Button(panel, {.name = "HomeBtn", .anchor = Anchor::BottomLeft,
///                             .position = {40, 40}, .size = {260, 90}, .sprite = "Button",
///                             .text = "Home", .onClick = [] { ... }});
struct UISettings {
    /// Object name; the kind's name ("Image", "Text", ...) when empty.
    std::string name;
    /// The anchors; the centre of the parent by default.
    Anchor anchor;
    /// The element's own point placed at `position`; the anchors' middle by default, so a
    /// top-left anchored element is placed by its top-left corner.
    std::optional<Vector2> pivot;
    /// Pivot from the anchor point, in canvas units (y up).
    Vector2 position{0.0f};
    /// Size on axes with a single anchor; on stretched axes what is added to the parent's span
    /// (-40 leaves 20 each side). 100 on single-anchor axes and 0 on stretched ones by default.
    std::optional<Vector2> size;
    /// Sprite name of the image (images, buttons, panels); none draws a plain rectangle.
    std::string sprite;
    /// Colour of the image, or of the text on text elements; white by default. A panel gets an
    /// image only when it names a sprite or a colour.
    std::optional<Color> color;
    /// Rich text of a text element, or of a button's centred label (no label when empty).
    std::string text;
    /// Canvas units; the label's default (36) when unset.
    std::optional<float> fontSize;
    /// Left and vertically centred for text elements, centred for button labels, when unset.
    std::optional<TextAlignment> alignment;
    /// Colour of a button's label; white by default.
    std::optional<Color> textColor;
    /// Breaks text lines to fit the width.
    bool wordWrap = false;
    /// Whether the element's graphic takes pointers.
    bool raycastTarget = true;
    /// Starts hidden when false (panels shown later).
    bool active = true;
    /// Added to a button's onClick.
    std::function<void()> onClick;
};

/// Declares interface elements in code: each call makes one element under `parent` from named
/// settings and returns its main component, typed for the game's Ref fields
/// (`hub.cashAmountTxt = UIBuilder::Text(bar, {...})`). The parent may be an object, its
/// transform or any of its components.
class UIBuilder {
public:
    /// Anything an element can be put under: an object, a transform or a component of one.
    struct Parent {
        Transform* transform = nullptr;
        Parent(std::nullptr_t) {}
        Parent(GameObject* object);
        Parent(const Component* component);
        template <class T>
        Parent(const Ref<T>& ref) : Parent(ref.Get()) {}
    };

    /// An interface object (with a RectTransform) placed by the settings, with no graphic:
    /// groups, containers, layout roots. A null parent makes a root object.
    static GameObject* Object(Parent parent, const UISettings& settings = {});
    /// A screen canvas at the root, drawn above lower sorting orders.
    static Canvas* ScreenCanvas(const std::string& name, int sortingOrder = 0);
    /// A canvas standing in the scene under `parent` (labels over bidders): `size` canvas
    /// units, `unitsPerMetre` of them to a metre.
    static Canvas* WorldCanvas(const std::string& name, Parent parent, Vector2 size, float unitsPerMetre = 100.0f);
    static engine::Image* Image(Parent parent, const UISettings& settings);
    static TextLabel* Text(Parent parent, const UISettings& settings);
    /// An image that presses, tinting itself, with a centred label when the settings have text.
    static engine::Button* Button(Parent parent, const UISettings& settings);
    /// A panel group (fades and gates what is under it), with an image behind when the
    /// settings name a sprite or a colour.
    static PanelGroup* Panel(Parent parent, const UISettings& settings);
    /// A view onto a list longer than it: the view (an image of the settings' sprite and
    /// colour, clear by default, so presses between rows reach it) holds the content, a
    /// full-width column with a vertical layout group that is as tall as its rows. Put rows
    /// under `content`; set the group's padding and spacing on
    /// `content->GetComponent<VerticalLayoutGroup>()`.
    static engine::ScrollView* ScrollView(Parent parent, const UISettings& settings);

private:
    static GameObject* Make(Parent parent, const UISettings& settings, const char* kind);
    static void Style(TextLabel* label, const UISettings& settings, TextAlignment alignment);
};

}  // namespace engine
