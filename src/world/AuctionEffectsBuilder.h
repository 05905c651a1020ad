#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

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
    /// Makes `go` give off the start point's motes from a disc of `radius` metres; they rise
    /// along its +Z, so turn it -90 degrees about X to send them up.
    static engine::ParticleSystem* AddMotes(engine::GameObject* go, float radius);
    /// Makes `go` throw one burst of confetti along its +Z.
    static engine::ParticleSystem* AddConfetti(engine::GameObject* go);
};

}  // namespace bidtown
