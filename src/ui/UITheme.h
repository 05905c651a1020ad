#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// The game's look in one place: colours, type sizes, spacing, the raised style of cards and
/// buttons, over the engine's builder. Panels are declared with these calls and plain
/// `UISettings`, so a panel reads as what it shows; sizes are canvas units of the 1920x1080
/// reference. Cards and buttons are "raised": a darker base of the same shape shows under
/// the face's lower edge, like a thick tile, which reads as pressable at a glance.
class UITheme {
public:
    // Colours.
    static inline const engine::Color kInk{0.13f, 0.17f, 0.25f, 1.0f};       ///< text on light faces
    static inline const engine::Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};        ///< light card faces, text on dark
    static inline const engine::Color kNight{0.11f, 0.15f, 0.24f, 0.86f};    ///< the HUD's translucent pills
    static inline const engine::Color kMuted{0.55f, 0.60f, 0.70f, 1.0f};     ///< captions, empty bar tracks
    static inline const engine::Color kOrange{1.0f, 0.60f, 0.11f, 1.0f};     ///< the main action
    static inline const engine::Color kBlue{0.18f, 0.58f, 0.98f, 1.0f};
    static inline const engine::Color kGreen{0.24f, 0.78f, 0.38f, 1.0f};     ///< go, cash
    static inline const engine::Color kRed{0.93f, 0.27f, 0.27f, 1.0f};       ///< stop, alerts
    static inline const engine::Color kPurple{0.58f, 0.40f, 0.92f, 1.0f};
    static inline const engine::Color kGold{1.0f, 0.78f, 0.16f, 1.0f};       ///< level, XP
    static inline const engine::Color kDim{0.02f, 0.03f, 0.06f, 0.62f};      ///< behind modal panels
    static inline const engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};        ///< areas that only take touches

    // Type sizes.
    static constexpr float kTitleSize = 64.0f;
    static constexpr float kHeadingSize = 46.0f;
    static constexpr float kValueSize = 40.0f;
    static constexpr float kBodySize = 32.0f;
    static constexpr float kCaptionSize = 24.0f;

    // Spacing.
    static constexpr float kEdge = 28.0f;  ///< from the screen's edges
    static constexpr float kGap = 18.0f;   ///< between neighbours
    static constexpr float kPad = 22.0f;   ///< inside cards
    static constexpr float kLift = 7.0f;   ///< how far a raised face stands over its base

    // Shapes (sprite names of the renderer's rounded rectangles and circles).
    static inline const std::string kCardShape = "Panel";        ///< 28 units of corner radius
    static inline const std::string kPillShape = "PanelSmall";   ///< 14
    static inline const std::string kButtonShape = "Button";     ///< 20
    static inline const std::string kRoundShape = "Circle";

    enum class TextStyle { Title, Heading, Value, Body, Caption };

    /// `c` darker by `amount` (0..1), keeping its alpha: the base under a raised face.
    static engine::Color Shade(const engine::Color& c, float amount = 0.28f);

    /// A raised card: the settings place it (the sprite is the shape, the colour the face's,
    /// `kPaper` and `kCardShape` by default) and name it. Returns the face, where the card's
    /// contents go; the named object is its parent.
    static engine::GameObject* Card(engine::UIBuilder::Parent parent, const engine::UISettings& s);
    /// A flat translucent pill for read-outs over the scene (`kNight`, `kPillShape` by default).
    static engine::Image* Pill(engine::UIBuilder::Parent parent, const engine::UISettings& s);

    /// A raised button: colour (`kOrange` by default) and shape (`kButtonShape`) from the
    /// settings, the text as a bold centred label (`kPaper`, `kValueSize` by default). The
    /// named object holds the button; its face (the tinted graphic) holds the label, and
    /// takes whatever the caller adds with `FaceOf`.
    /// An `icon` sits at the face's left end, the label centred in the room beside it.
    static engine::Button* Button(engine::UIBuilder::Parent parent, const engine::UISettings& s, const std::string& icon = "");
    /// A raised button with an icon above a small caption (the settings' text), or the icon
    /// alone when there is no text; `textColor` tints both (`kPaper` by default).
    static engine::Button* IconButton(engine::UIBuilder::Parent parent, const engine::UISettings& s, const std::string& icon);
    /// The face of a themed button, where its contents go.
    static engine::GameObject* FaceOf(const engine::Button* button);

    /// A label in one of the type styles: size, weight and (unless the settings give one)
    /// colour, `kPaper` by default.
    static engine::TextLabel* Text(engine::UIBuilder::Parent parent, const engine::UISettings& s, TextStyle style);
    /// A rounded progress bar placed by the settings, its track `kMuted` at low alpha; returns
    /// the fill (colour from the settings, `kGold` by default), filled from the left.
    static engine::Image* Bar(engine::UIBuilder::Parent parent, const engine::UISettings& s);
};

}  // namespace bidtown
