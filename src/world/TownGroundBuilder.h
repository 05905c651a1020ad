#pragma once

namespace engine {
class Transform;
}

namespace bidtown {

struct TownPlan;

/// The ground the town stands on: grass, the streets with their markings and pavements, and
/// the asphalt of the truck's parking lot. Only the grass is solid: everything on it is a few
/// centimetres of paint and kerb that wheels and feet pass over.
class TownGroundBuilder {
public:
    TownGroundBuilder() = delete;

    static void Build(engine::Transform* parent, const TownPlan& plan);
};

}  // namespace bidtown
