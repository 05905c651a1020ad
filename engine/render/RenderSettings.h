#pragma once

#include "engine/core/Scene.h"

namespace engine {

/// A scene's look beyond its lights: how thick the haze is. A scene without one is drawn with
/// these defaults; a builder sets its own with `Scene::CreationTarget()->Extension<RenderSettings>()`.
struct RenderSettings : SceneExtension {
    /// Exponential-squared haze towards the horizon colour, per metre; 0.012 by default (thick
    /// enough to end a small scene's view), 0 for none.
    float fogDensity = 0.012f;
};

}  // namespace engine
