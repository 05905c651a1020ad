/*
 * Answers the bot's questions about the running game by reading engine objects afresh on each
 * call. Control queries go through Find, which remembers objects by name, then ask ScriptControls
 * why the object is hidden or unreachable, an empty reason meaning it is not. Number queries run
 * the label's text through a parser. World queries give ground points as (x, z), and headings
 * through PoseOf. What is absent comes back as an empty optional, list or string, so callers check
 * before use.
 */
#include "src/bot/BotView.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptControls.h"
#include "engine/script/ScriptSubject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/TextLabel.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/player/AnimateGlow.h"

namespace bidtown {

using engine::ScriptControls;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kItemTag = "pickableItem";

// Heading runs clockwise from +Z, hence x comes first in atan2: a forward of (1, 0, 0) gives 90
// degrees and (0, 0, -1) gives 180. Height is dropped, so the forward need be neither level nor of
// unit length.
GroundPose PoseOf(const Vector3& position, const Vector3& forward) {
    return {{position.x, position.z}, glm::degrees(std::atan2(forward.x, forward.z))};
}

/// The one object a control name means. The harness's lookups start over whenever anything
/// is shown or hidden, which happens all the time while the bot plays; the bot's controls are
/// fixed parts of the interface, so an object once found stays meant while it lives.
engine::GameObject* Find(std::string_view control) {
    static std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> known;
    auto it = known.find(control);
    // An entry whose object is gone falls through to a new lookup, which overwrites it.
    if (it != known.end() && it->second) return it->second.Get();
    engine::GameObject* found = ScriptControls::Resolve(control).object;
    // A miss is not remembered, so a control that appears later is still found by a later call.
    if (found) known[std::string(control)] = engine::Ref<engine::GameObject>(found);
    return found;
}

}  // namespace

bool BotView::Shown(std::string_view control) {
    engine::GameObject* found = Find(control);
    return found && ScriptControls::WhyHidden(found).empty();
}

bool BotView::Pressable(std::string_view control) {
    engine::GameObject* found = Find(control);
    Vector2 centre{0.0f};
    return found && ScriptControls::WhyUnreachable(found, centre).empty();
}

std::optional<std::string> BotView::Text(std::string_view control) {
    engine::GameObject* found = Find(control);
    if (!found) return std::nullopt;
    auto* label = found->GetComponent<engine::TextLabel>();
    // The control's own label wins over one further down, so a name may mean either the label
    // itself or a button around it.
    if (!label) label = found->GetComponentInChildren<engine::TextLabel>();
    if (!label) return std::nullopt;
    return label->PlainText();
}

std::optional<float> BotView::Number(std::string_view control) {
    std::optional<std::string> text = Text(control);
    return text ? NumberIn(*text) : std::nullopt;
}

// Skips everything before the first digit, except a minus directly in front of it, and stops at
// the first character that cannot belong to the number: "$-1,250.50 each" collects "-1250.50".
std::optional<float> BotView::NumberIn(std::string_view text) {
    std::string digits;
    bool seen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // isdigit is undefined for negative values, which bytes of non-ASCII text can be where
        // char is signed, hence the cast.
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit || (seen && c == '.')) {
            digits += c;
            seen = true;
        } else if (c == '-' && !seen && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            digits += c;
        } else if (seen && c != ',') {
            break;
        }
    }
    // Without a digit the string is empty, and stof would throw on it.
    if (!seen) return std::nullopt;
    // stof reads the longest valid start, so the closing dot of a sentence ("12.") does not
    // matter.
    return std::stof(digits);
}

std::optional<long long> BotView::Whole(std::string_view control) {
    std::optional<std::string> text = Text(control);
    return text ? WholeIn(*text) : std::nullopt;
}

// The same scan as NumberIn, but in integers and ending at a dot, so "$-2.75" is cut toward zero
// and reads -2.
std::optional<long long> BotView::WholeIn(std::string_view text) {
    long long value = 0;
    bool seen = false, negative = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Past what a whole of this size can hold, the text is no amount the game shows.
            if (value > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
            // The check above leaves value at most 922337203685477579, so ten times that plus a 9
            // still fits.
            value = value * 10 + (c - '0');
            seen = true;
        } else if (c == '-' && !seen && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            negative = true;
        } else if (seen && c != ',') {
            break;
        }
    }
    if (!seen) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::string> BotView::Picture(std::string_view control) {
    engine::GameObject* found = Find(control);
    // Looks only on the control itself; unlike Text, it does not search the children.
    auto* image = found ? found->GetComponent<engine::Image>() : nullptr;
    if (!image) return std::nullopt;
    return image->sprite();
}

namespace {

// Walks depth first in child order, so the rows come out in the order of the hierarchy. A matching
// row is not searched further, so a part inside it that shares the prefix is not counted as
// another row.
void CollectRows(const engine::Transform* t, std::string_view prefix, std::vector<std::string>& rows) {
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::Transform* child = t->GetChild(i);
        // Skips the whole branch below an inactive child, so activeSelf is enough at each level.
        if (!child->gameObject()->activeSelf()) continue;
        const std::string& name = child->gameObject()->name();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test.
        if (name.rfind(prefix, 0) == 0) rows.push_back(name);
        else CollectRows(child, prefix, rows);
    }
}

}  // namespace

std::vector<std::string> BotView::Rows(std::string_view list, std::string_view prefix) {
    std::vector<std::string> rows;
    if (!Shown(list)) return rows;
    // Shown has just found the list, so Find gives it again here and not null.
    CollectRows(Find(list)->transform(), prefix, rows);
    return rows;
}

std::string BotView::SceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

std::optional<GroundPose> BotView::Player() {
    // The player stays the player while it is there.
    static engine::Ref<engine::GameObject> known;
    // An inactive player counts as gone, so the lookup is repeated until an active one turns up.
    if (!known || !known->activeInHierarchy()) known = engine::ScriptSubject::Player();
    engine::GameObject* player = known.Get();
    if (!player) return std::nullopt;
    const engine::Transform* t = player->transform();
    return PoseOf(t->position(), t->forward());
}

std::optional<GroundPose> BotView::Truck() {
    std::optional<engine::Place> truck = engine::Places::Find("Truck");
    if (!truck) return std::nullopt;
    // Turning +Z by the place's rotation gives its forward: a quarter turn about Y that takes +Z
    // to +X reads as heading 90.
    return PoseOf(truck->position, truck->rotation * Vector3(0.0f, 0.0f, 1.0f));
}

std::optional<Vector2> BotView::TruckDoor() {
    std::optional<engine::Place> door = engine::Places::Find("TruckDoor");
    if (!door) return std::nullopt;
    return Vector2(door->position.x, door->position.z);
}

std::vector<Vector2> BotView::Markers() {
    std::vector<Vector2> points;
    engine::NavigationHUD* hud = engine::NavigationHUD::Instance();
    if (!hud) return points;
    for (const auto& mark : hud->Compass()) {
        const Vector3 p = mark.marker->WorldPosition();
        points.emplace_back(p.x, p.z);
    }
    return points;
}

std::optional<Vector2> BotView::StartPoint() {
    // The glow carries the start point's trigger; where the glow is, the player sees it.
    static engine::Ref<engine::GameObject> known;
    if (!known || !known->activeInHierarchy()) known = engine::GameObject::FindWithTag(GameTags::kAuctionStartPoint);
    engine::GameObject* trigger = known.Get();
    // The tagged object is the trigger, a child of the glow, so the position comes from its
    // parent; without a parent there is no start point.
    engine::Transform* glow = trigger ? trigger->transform()->parent() : nullptr;
    if (!glow) return std::nullopt;
    const Vector3 p = glow->position();
    return Vector2(p.x, p.z);
}

// Reads the same place as Truck but keeps the height, which is needed to turn points into the
// truck's own frame.
std::optional<TruckFrame> BotView::TruckBody() {
    std::optional<engine::Place> truck = engine::Places::Find("Truck");
    if (!truck) return std::nullopt;
    return TruckFrame{truck->position, PoseOf(truck->position, truck->rotation * Vector3(0.0f, 0.0f, 1.0f)).heading};
}

std::optional<TruckFrame> BotView::Landmark(std::string_view place) {
    std::optional<engine::Place> found = engine::Places::Find(std::string(place));
    if (!found) return std::nullopt;
    return TruckFrame{found->position, PoseOf(found->position, found->rotation * Vector3(0.0f, 0.0f, 1.0f)).heading};
}

std::optional<EyePose> BotView::Eye() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Transform* t = camera->transform();
    const Vector3 f = t->forward();
    // The pitch sets the rise against the level length of the view: a forward of (0, -1, 1) gives
    // -45 degrees, and the result stays within -90 to 90.
    return EyePose{t->position(), glm::degrees(std::atan2(f.x, f.z)),
                   glm::degrees(std::atan2(f.y, std::hypot(f.x, f.z)))};
}

std::vector<SeenItem> BotView::Items() {
    std::vector<SeenItem> items;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kItemTag)) {
        if (!object->activeInHierarchy()) continue;
        const engine::Transform* t = object->transform();
        const auto* box = object->GetComponent<engine::BoxCollider>();
        const auto* glow = object->GetComponent<AnimateGlow>();
        // The object's address is the id, so it tells items apart between looks only while the
        // object lives. The collider's centre is in the object's own space and is taken to world
        // space; without a box the object's position stands in.
        items.push_back({reinterpret_cast<std::uintptr_t>(object), box ? t->TransformPoint(box->center) : t->position(),
                         glow && glow->enabled()});
    }
    return items;
}

std::optional<float> BotView::HeldDistance() {
    const std::optional<EyePose> eye = Eye();
    // The drop button showing is the sign that something is in the hands. Having an eye also means
    // there is a main camera, which the loop below uses without a check.
    if (!eye || !Shown("dropBtn")) return std::nullopt;
    // The held item is drawn over the scene by a camera of its own, on its own layer.
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(kItemTag)) {
        if (object->layer() != GameLayers::kHeldItem) continue;
        const engine::Transform* camera = engine::Camera::main()->transform();
        // Measures along the view rather than in a straight line: an item 3 m ahead and 1 m aside
        // gives 3.
        return glm::dot(object->transform()->position() - eye->position, camera->forward());
    }
    // The button can show while no item is on the held layer; the distance is then unknown, and
    // CarryPhase falls back on 3 m.
    return std::nullopt;
}

std::vector<TruckFrame> BotView::RoadArrows() {
    std::vector<TruckFrame> arrows;
    for (const char* path : {"auctionArrowPathContainer", "pawnShopArrowPathContainer"}) {
        engine::GameObject* found = Find(path);
        // Find returns hidden containers too, so the check for activity is made here; it covers
        // the parents, which leaves only each arrow's own state to check below.
        if (!found || !found->activeInHierarchy()) continue;
        const engine::Transform* t = found->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            const engine::Transform* chevron = t->GetChild(i);
            if (!chevron->gameObject()->activeSelf()) continue;
            // Arrows follow child order within a container, those of the auction path before those
            // of the pawn shop.
            arrows.push_back({chevron->position(), PoseOf(chevron->position(), chevron->forward()).heading});
        }
    }
    return arrows;
}

}  // namespace bidtown
