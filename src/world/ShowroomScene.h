#pragma once

namespace bidtown {

/// A small scene of primitives that exercises the engine (objects, routines, tweens) until the
/// menu and the town take its place at the head of the build list.
class ShowroomScene {
public:
    static void Build();
};

}  // namespace bidtown
