#pragma once

namespace engine {
class GameObject;
}

namespace bidtown {

struct CarryButtons;
struct PlayerRigResult;
struct TruckResult;

/// Puts the game's walking, looking, driving and vehicle components on the town's player and
/// truck and binds them to the HUD's stick, look zone, interact button and driving buttons
/// (whichever the interface hub holds when it runs: build the HUD first).
class PlayerControlsWiring {
public:
    PlayerControlsWiring() = delete;

    /// Look sensitivity a fresh store starts with, as the main menu would have stored it.
    static constexpr float kDefaultLookSensitivity = 10.0f;

    /// Stores the default look sensitivity when the store has none, so a town started
    /// directly looks around as one reached through the menu does.
    static void EnsureLookSensitivity();
    /// The walking player: input state, mover, look, trigger reactions and vehicle hooks.
    static void WirePlayer(const PlayerRigResult& rig);
    /// The truck: its layer, the handling override and the HUD's driving buttons.
    static void WireTruck(const TruckResult& truck);
    /// The player's hands: item carrying and the dealer, with the output camera's rays, the
    /// held-item camera (hidden until something is held), the carrying buttons and the hand
    /// icon, and the item, dealer, hand and no-drop layers. Call it once the output camera is
    /// built.
    static void WireItemCarrying(const PlayerRigResult& rig, const CarryButtons& buttons);
    /// Gives every item template its carrying pose, bed contact and glow; once per run, before
    /// the first lot is built.
    static void WireItemTemplates();
    static void WireAuctionAreaEntrance(engine::GameObject* trigger);
    static void WirePawnShopEntrance(engine::GameObject* trigger);
};

}  // namespace bidtown
