#pragma once

#include "engine/core/Engine.h"

namespace engine {

/// Steps the physics world of every loaded scene in the fixed step.
class PhysicsSystem : public EngineSystem {
public:
    void FixedStep(float dt) override;
    void FrameEnd() override;
};

}  // namespace engine
