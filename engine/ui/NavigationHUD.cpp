/*
 * Turns marker positions into what the minimap and compass show, working on the ground plane with
 * x and z only. Both views measure from the player's transform and take their turning from one
 * heading, which comes from the camera or, without one, from the player. Nothing is cached: each
 * call reads the markers and transforms afresh.
 */
#include "engine/ui/NavigationHUD.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/ui/NavigationMarker.h"

namespace engine {
namespace {
constexpr float kDegrees = 57.29577951308232f;
}

Transform* NavigationHUD::HeadingSource() const {
    if (Transform* cam = playerCamera.Get()) return cam;
    return playerTransform.Get();
}

float NavigationHUD::Heading() const {
    Transform* source = HeadingSource();
    if (!source) return 0.0f;
    Vector3 f = source->forward();
    if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) f = source->up() * -1.0f;  // looking straight down
    // The x component goes first, so angles run clockwise from +Z: facing +X is 90, and facing -X
    // gives -90, which becomes 270.
    float h = std::atan2(f.x, f.z) * kDegrees;
    return h < 0.0f ? h + 360.0f : (h >= 360.0f ? h - 360.0f : h);
}

std::vector<NavigationHUD::MinimapBlip> NavigationHUD::Minimap() const {
    std::vector<MinimapBlip> blips;
    Transform* player = playerTransform.Get();
    // Leaving on a zero radius also protects the division by it below.
    if (!player || minimapRadius <= 0.0f) return blips;
    const Vector3 centre = player->position();
    const float h = (minimapRotates ? Heading() : 0.0f) / kDegrees;
    // The map's axes in world x and z. At heading 90 forward is (1, 0), so a marker 40 metres
    // towards +X on an 80 metre map lands at (0, 0.5), straight ahead.
    const Vector2 forward(std::sin(h), std::cos(h)), right(std::cos(h), -std::sin(h));
    for (NavigationMarker* m : NavigationMarker::All()) {
        if (!m->isVisible() || m->hideInMinimap()) continue;
        Vector3 p = m->WorldPosition();
        Vector2 d(p.x - centre.x, p.z - centre.z);
        MinimapBlip b;
        b.marker = m;
        b.distance = glm::length(d);
        b.offset = Vector2(glm::dot(d, right), glm::dot(d, forward)) / minimapRadius;
        if (glm::length(b.offset) > 1.0f) {
            b.offset = glm::normalize(b.offset);
            b.onEdge = true;
        }
        blips.push_back(b);
    }
    return blips;
}

std::vector<NavigationHUD::CompassMark> NavigationHUD::Compass() const {
    std::vector<CompassMark> marks;
    Transform* player = playerTransform.Get();
    if (!player) return marks;
    const Vector3 centre = player->position();
    const float heading = Heading();
    for (NavigationMarker* m : NavigationMarker::All()) {
        if (!m->isVisible()) continue;
        Vector3 p = m->WorldPosition();
        Vector2 d(p.x - centre.x, p.z - centre.z);
        CompassMark c;
        c.marker = m;
        c.distance = glm::length(d);
        // A marker on the player has no direction and counts as dead ahead.
        float bearing = c.distance > 1e-6f ? std::atan2(d.x, d.y) * kDegrees - heading : 0.0f;
        // Wraps into -180..180; adding 540 first keeps fmod's input from going negative. Direction
        // 10 at heading 350 is -340, then 200, then 20 to the right.
        bearing = std::fmod(bearing + 540.0f, 360.0f) - 180.0f;
        c.bearing = bearing;
        c.inView = std::abs(bearing) <= compassFieldOfView * 0.5f;
        marks.push_back(c);
    }
    return marks;
}

}  // namespace engine
