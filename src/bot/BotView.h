#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "src/bot/LoadPlan.h"
#include "src/bot/Steering.h"

namespace bidtown {

/// The player's eye: where the view starts and where it looks.
struct EyePose {
    engine::Vector3 position{0.0f};
    /// Degrees clockwise from +Z.
    float yaw = 0.0f;
    /// Degrees above the level, negative looking down.
    float pitch = 0.0f;
};

/// What the bot sees of the game, and only that: the screen's controls and their texts (through
/// the script harness's lookups, so it sees them as a script does), the navigation HUD's
/// markers, the scene on screen, and the positions a player can see: where the player stands
/// and faces, the truck and its door, and the glowing start point of the chosen unit.
class BotView {
public:
    /// The control is on screen (active, its canvas on, not faded out).
    static bool Shown(std::string_view control);
    /// A finger on the control would press it now: shown, enabled, not covered.
    static bool Pressable(std::string_view control);
    /// The text the control's label shows, without markup; empty when there is no such label.
    static std::optional<std::string> Text(std::string_view control);
    /// The number in the control's text ("$1,250" reads 1250); empty when it shows none.
    static std::optional<float> Number(std::string_view control);
    /// The first number in a text, with thousands separators skipped.
    static std::optional<float> NumberIn(std::string_view text);
    /// The whole part of the number in the control's text, digit for digit ("$16,777,217.50"
    /// reads 16777217), for cash a float would round; empty when it shows none.
    static std::optional<long long> Whole(std::string_view control);
    /// The whole part of the first number in a text, exact, thousands separators skipped.
    static std::optional<long long> WholeIn(std::string_view text);
    /// The picture an image control shows (its sprite's name); empty without one.
    static std::optional<std::string> Picture(std::string_view control);
    /// The names of the rows shown in a list control whose names start with `prefix`
    /// ("SellRow").
    static std::vector<std::string> Rows(std::string_view list, std::string_view prefix);
    /// The scene on screen, or empty.
    static std::string SceneName();

    /// The player on foot (or, seated, the seat's place).
    static std::optional<GroundPose> Player();
    static std::optional<GroundPose> Truck();
    static std::optional<engine::Vector2> TruckDoor();
    /// The truck's middle and heading, for where its bed is.
    static std::optional<TruckFrame> TruckBody();
    /// The view the player looks through while on foot.
    static std::optional<EyePose> Eye();
    /// The items that can be carried, where they are and whether they glow.
    static std::vector<SeenItem> Items();
    /// How far ahead of the eye the item in the hands floats, metres; empty with none held.
    static std::optional<float> HeldDistance();
    /// A place of the town a player sees (the pawn shop's door, the dealer): where it is and
    /// which way it faces.
    static std::optional<TruckFrame> Landmark(std::string_view place);
    /// The navigation markers shown on the compass now, by where they point.
    static std::vector<engine::Vector2> Markers();
    /// The start point's glow of the unit chosen for the next auction, while it is there.
    static std::optional<engine::Vector2> StartPoint();
    /// The tutorial's arrows painted on the road, while they show: each one's tip and the way
    /// it points, in the order they lead.
    static std::vector<TruckFrame> RoadArrows();
};

}  // namespace bidtown
