#pragma once

namespace engine {
class GameObject;
}

namespace bidtown {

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
    static void WireAuctionAreaEntrance(engine::GameObject* trigger);
    static void WirePawnShopEntrance(engine::GameObject* trigger);
};

}  // namespace bidtown
