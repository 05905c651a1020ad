#pragma once

namespace engine {
class GameObject;
}

namespace bidtown {

/// The effect templates of an auction.
class AuctionEffectsBuilder {
public:
    AuctionEffectsBuilder() = delete;

    /// Golden motes rising from the ground, with the trigger the player walks into (tagged
    /// "AuctionStartPoint") as its child, so the trigger's grandparent is the start point the
    /// copy is attached to.
    static engine::GameObject* BuildStartPointEffectTemplate();
    /// A burst of coloured paper for a won auction.
    static engine::GameObject* BuildConfettiTemplate();
};

}  // namespace bidtown
