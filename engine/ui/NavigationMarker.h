#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A destination shown by the navigation HUD (on the minimap and the compass). It sits on the
/// world object it marks.
class NavigationMarker : public Component {
public:
    /// Picture and colour the window draws it with.
    std::string icon;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    /// Shown at all (a hidden marker is on neither the minimap nor the compass); true by default.
    bool isVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    /// Kept off the minimap only (the compass still shows it); false by default.
    bool hideInMinimap() const { return hideInMinimap_; }
    void SetHideInMinimap(bool hide) { hideInMinimap_ = hide; }

    /// Where the marker points: its object's world position.
    Vector3 WorldPosition() const;

    /// The markers of active objects, in the order they were enabled.
    static std::vector<NavigationMarker*> All();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool visible_ = true;
    bool hideInMinimap_ = false;
};

}  // namespace engine
