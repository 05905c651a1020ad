#pragma once

namespace engine {
class Transform;
}

namespace bidtown {

class GameManager;
class TownRecord;
class UIManager;

/// The tutorial and the general instructions in the town: their managers with the texts of
/// content/instructions.json, the tutorial's interface (TutorialHudBuilder) and its scene
/// objects: the barriers on the way to the first area and to the pawn shop, the boundary of
/// the playing field, the stop marks at the area and the shop, the arrows on the road to the
/// truck, to the area and to the shop, the hint over the truck, and the volume in front of the
/// pawn shop. Everything the steps show starts hidden. Run it last, once the player, the truck,
/// the areas and the HUD exist.
class TutorialSceneBuilder {
public:
    TutorialSceneBuilder() = delete;

    static void Build(engine::Transform* world, GameManager& director, TownRecord& record, UIManager& hub);
};

}  // namespace bidtown
