#pragma once

namespace bidtown {

/// A scene to look at until the menu and the town exist: ground, primitives casting shadows,
/// a glowing outline, particles, a label over a box, and a screen panel with rich text, a
/// half-filled bar and a button. The render tests draw it too.
class RenderTestScene {
public:
    static void Build();
};

}  // namespace bidtown
