/*
 * Builds the theme's cards, pills, buttons, texts and bars out of UIBuilder's plain images and
 * labels. Raised pieces are two images: a base that takes the caller's name and placement, and a
 * face child that carries the content. A colour, sprite or font size left out of the settings
 * falls back to a theme default. What is returned differs by piece: a card gives its face, a
 * button the component on its base, and a bar its fill.
 */
#include "src/ui/UITheme.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace bidtown {

using namespace engine;

namespace {

/// The soft shadow under light cards.
const Color kShadow{0.0f, 0.0f, 0.0f, 0.24f};

/// The settings' placement and name with another look.
UISettings Placed(const UISettings& s, std::string sprite, Color color) {
    // Only the fields listed here carry over. Text, font size, text colour and click handler are
    // left behind, so the callers apply those themselves, and a new placement field has to be
    // added here to reach the base.
    return {.name = s.name, .anchor = s.anchor, .pivot = s.pivot, .position = s.position, .size = s.size,
            .sprite = std::move(sprite), .color = color, .raycastTarget = s.raycastTarget, .active = s.active};
}

/// The face over a raised base: the base's whole width, its height less the lift, standing on
/// the lift.
Image* Face(Image* base, const std::string& sprite, Color color, bool raycastTarget) {
    // The face is stretched over the base, so its size is a difference from the base's. With a
    // lift of 8, say, on a base 100 high, the face is 92 high and its centre moves up 4, so it
    // spans 8 to 100.
    return UIBuilder::Image(base, {.name = "Face", .anchor = Anchor::Stretch, .position = {0.0f, UITheme::kLift * 0.5f},
                                   .size = Vector2(0.0f, -UITheme::kLift), .sprite = sprite, .color = color,
                                   .raycastTarget = raycastTarget});
}

}  // namespace

// Darkens the colour and leaves alpha alone: 0.8 shaded by 0.25 gives 0.6. Amounts outside 0 to 1
// are clamped, so 2 gives black.
Color UITheme::Shade(const Color& c, float amount) {
    const float keep = 1.0f - std::clamp(amount, 0.0f, 1.0f);
    return {c.x * keep, c.y * keep, c.z * keep, c.w};
}

// The settings' colour goes to the face; the base is always the shadow. The name and active flag
// are on the base, so hiding the card with its shadow means switching the returned object's
// parent.
GameObject* UITheme::Card(UIBuilder::Parent parent, const UISettings& s) {
    const std::string shape = s.sprite.empty() ? kCardShape : s.sprite;
    Image* base = UIBuilder::Image(parent, Placed(s, shape, kShadow));
    return Face(base, shape, s.color.value_or(kPaper), s.raycastTarget)->gameObject();
}

// A single flat image with no face, so content goes straight onto what is returned.
Image* UITheme::Pill(UIBuilder::Parent parent, const UISettings& s) {
    return UIBuilder::Image(parent, Placed(s, s.sprite.empty() ? kPillShape : s.sprite, s.color.value_or(kNight)));
}

engine::Button* UITheme::Button(UIBuilder::Parent parent, const UISettings& s, const std::string& icon) {
    const std::string shape = s.sprite.empty() ? kButtonShape : s.sprite;
    const Color color = s.color.value_or(kOrange);
    // The base is a darker shade of the face's own colour, so a caller gives just one colour.
    Image* base = UIBuilder::Image(parent, Placed(s, shape, Shade(color)));
    Image* face = Face(base, shape, color, true);
    auto* button = base->gameObject()->AddComponent<engine::Button>();
    // FaceOf finds the face through this link, so it has to be set before anything is placed on
    // the button by way of FaceOf.
    button->targetGraphic = face;
    if (s.onClick) button->onClick.AddListener(s.onClick);
    // The icon's room: as wide as the face is high, taken from the label's left.
    const float iconRoom = icon.empty() ? 0.0f : s.size.value_or(Vector2(100.0f)).y - kLift;
    // A room of 80 gives an icon of side 48 at offset 16.
    if (!icon.empty())
        UIBuilder::Image(face, {.name = "Icon", .anchor = Anchor::Left, .position = {iconRoom * 0.2f, 0.0f},
                                .size = Vector2(iconRoom * 0.6f), .sprite = icon, .color = s.textColor.value_or(kPaper),
                                .raycastTarget = false});
    // The label loses the icon's room in width and moves right by half of it: on a face 300 wide
    // with a room of 80 it is 220 wide and spans 80 to 300. Without an icon it covers the whole
    // face.
    if (!s.text.empty())
        Text(face, {.name = "Label", .anchor = Anchor::Stretch, .position = {iconRoom * 0.5f, 0.0f},
                    .size = Vector2(-iconRoom, 0.0f), .color = s.textColor.value_or(kPaper), .text = s.text,
                    .fontSize = s.fontSize.value_or(kValueSize), .alignment = s.alignment.value_or(TextAlignment::Center),
                    .raycastTarget = false},
             TextStyle::Value);
    return button;
}

engine::Button* UITheme::IconButton(UIBuilder::Parent parent, const UISettings& s, const std::string& icon) {
    UISettings plain = s;
    // Button would centre the text as a label; here it becomes a caption under the icon, drawn
    // below.
    plain.text.clear();
    engine::Button* button = Button(parent, plain);
    GameObject* face = FaceOf(button);
    const Vector2 size = s.size.value_or(Vector2(100.0f));
    // The icon is sized by the shorter of the button's width and the face's height, so it fits in
    // both directions.
    const float side = std::min(size.x, size.y - kLift);
    if (s.text.empty()) {
        UIBuilder::Image(face, {.name = "Icon", .size = Vector2(side * 0.64f), .sprite = icon,
                                .color = s.textColor.value_or(kPaper), .raycastTarget = false});
        return button;
    }
    // The icon shrinks and moves up to make room. On a face 100 square with a caption size of 20,
    // the icon is 56 high and raised 11, so its bottom is at 33, where the caption box, 7 up and
    // 26 high, ends.
    const float caption = s.fontSize.value_or(kCaptionSize);
    UIBuilder::Image(face, {.name = "Icon", .position = {0.0f, caption * 0.55f}, .size = Vector2(side * 0.56f),
                            .sprite = icon, .color = s.textColor.value_or(kPaper), .raycastTarget = false});
    Text(face, {.name = "Caption", .anchor = Anchor::BottomStretch, .pivot = Vector2(0.5f, 0.0f),
                .position = {0.0f, side * 0.07f}, .size = Vector2(-8.0f, caption * 1.3f),
                .color = s.textColor.value_or(kPaper), .text = s.text, .fontSize = caption,
                .alignment = TextAlignment::Center, .raycastTarget = false},
         TextStyle::Caption);
    return button;
}

// Falls back to the button's own object when it has no target graphic. The button itself must not
// be null.
GameObject* UITheme::FaceOf(const engine::Button* button) {
    return button->targetGraphic ? button->targetGraphic->gameObject() : button->gameObject();
}

TextLabel* UITheme::Text(UIBuilder::Parent parent, const UISettings& s, TextStyle style) {
    // Indexed by the style's enum value, so the order must match TextStyle's, and a new style
    // needs its entry here.
    static constexpr float kSizes[] = {kTitleSize, kHeadingSize, kValueSize, kBodySize, kCaptionSize};
    UISettings styled = s;
    if (!styled.fontSize) styled.fontSize = kSizes[static_cast<int>(style)];
    if (!styled.color) styled.color = kPaper;
    TextLabel* label = UIBuilder::Text(parent, styled);
    // Body is the one style that is not bold.
    label->SetBold(style != TextStyle::Body);
    return label;
}

Image* UITheme::Bar(UIBuilder::Parent parent, const UISettings& s) {
    // The settings' placement and active flag go to the track, while their colour goes to the
    // fill. Hiding the returned fill alone therefore leaves the track on screen.
    Image* track = UIBuilder::Image(parent, Placed(s, kPillShape, Color(kMuted.x, kMuted.y, kMuted.z, 0.35f)));
    // The fill takes the plain name, so a search by the settings' name finds the part that moves;
    // a bar named "xpBarFiller" gets a track named "xpBarFillerTrack".
    track->gameObject()->SetName(s.name + "Track");
    track->SetRaycastTarget(false);
    Image* fill = UIBuilder::Image(track, {.name = s.name, .anchor = Anchor::Stretch, .sprite = kPillShape,
                                           .color = s.color.value_or(kGold), .raycastTarget = false});
    // Progress is shown by the fill amount, so the fill's rectangle stays as large as the track.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    return fill;
}

}  // namespace bidtown
