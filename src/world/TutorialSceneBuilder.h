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

    /// The tutorial's and the instructions' managers under `managers`. Call it before the
    /// director is made: the director's start raises the first general instruction, which
    /// the instructions must already be listening for.
    static void PlaceManagers(engine::Transform* managers);
    /// Fills the managers placed beside the director and builds the scene objects.
    static void Build(engine::Transform* world, GameManager& director, TownRecord& record, UIManager& hub);
};

}  // namespace bidtown
