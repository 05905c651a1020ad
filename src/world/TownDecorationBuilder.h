#pragma once

namespace engine {
class Transform;
}

namespace bidtown {

struct TownPlan;

/// What makes the streets a town: houses and shops along them, trees, street lamps, parked
/// cars, and hills around the horizon. Laid out the same every time from a fixed seed, and
/// never on a street or a reserved lot.
class TownDecorationBuilder {
public:
    TownDecorationBuilder() = delete;

    static void Build(engine::Transform* parent, const TownPlan& plan);
};

}  // namespace bidtown
