/*
 * Fills the effect templates by passing WorldKit::Template a function that adds children,
 * components and particle settings to the root it is given. One is a steady glow with a trigger,
 * the other a single burst.
 */
#include "src/world/AuctionEffectsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/GameTags.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

GameObject* AuctionEffectsBuilder::BuildStartPointEffectTemplate() {
    return WorldKit::Template("AuctionStartPointEffect", [](GameObject* root) {
        // A child of the effect, so the effect is its parent (removed when the player steps in)
        // and the start point its grandparent.
        WorldKit::Trigger("StartPointTrigger", root->transform(), {0.0f, 1.0f, 0.0f}, {1.6f, 2.0f, 1.6f},
                          GameTags::kAuctionStartPoint);
        // The pitch of -90 turns the node's forward axis upwards, so the narrow cone sends the
        // motes up from the ground.
        GameObject* motes = WorldKit::Node("Motes", root->transform(), {0.0f, 0.05f, 0.0f}, {-90.0f, 0.0f, 0.0f});
        auto* ps = motes->AddComponent<ParticleSystem>();
        ps->shape = ParticleShape::Cone;
        ps->coneAngle = 8.0f;
        ps->radius = 0.7f;
        ps->startSpeed = {0.6f, 1.2f};
        ps->startSize = {0.10f, 0.22f};
        ps->startLifetime = {1.2f, 2.0f};
        // With lifetimes of 1.2 to 2 seconds, this rate keeps roughly 48 to 80 motes alive once
        // the effect has settled.
        ps->rateOverTime = 40.0f;
        ps->startColors = {{1.0f, 0.85f, 0.30f, 0.9f}, {1.0f, 0.95f, 0.60f, 0.8f}};
        WorldKit::Primitive(PrimitiveType::Cylinder, "Ring", root->transform(), {0.0f, 0.02f, 0.0f}, {1.5f, 0.01f, 1.5f},
                            {1.0f, 0.82f, 0.25f, 0.55f});
    });
}

GameObject* AuctionEffectsBuilder::BuildConfettiTemplate() {
    return WorldKit::Template("Confetti", [](GameObject* root) {
        // The root itself is pitched upwards here, so giving a copy another rotation also changes
        // where the paper flies.
        root->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        auto* bits = root->AddComponent<ParticleSystem>();
        bits->duration = 2.0f;
        // No steady emission: the 80 pieces of the burst at time 0 are all the paper there is. The
        // longest-lived of them last 2 seconds, the same as the duration.
        bits->rateOverTime = 0.0f;
        bits->bursts = {{0.0f, 80}};
        bits->coneAngle = 35.0f;
        bits->radius = 0.1f;
        bits->startSpeed = {3.0f, 5.0f};
        bits->startSize = {0.08f, 0.14f};
        bits->startSpin = {-360.0f, 360.0f};
        bits->startLifetime = {1.6f, 2.0f};
        bits->gravityModifier = 0.5f;
        bits->drag = 0.4f;
        bits->startColors = {{0.95f, 0.26f, 0.30f, 1.0f}, {0.25f, 0.65f, 0.95f, 1.0f}, {1.0f, 0.82f, 0.20f, 1.0f},
                             {0.35f, 0.80f, 0.40f, 1.0f}};
    });
}

}  // namespace bidtown
