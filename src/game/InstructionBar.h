#pragma once

#include <string>

#include "engine/time/Routine.h"

namespace bidtown {

class GameManager;

/// The instruction bar's endless cycle at the top of the screen, on game time: it holds out
/// of view while an event panel is open, slides in for 2 s, stays 3 s, slides out for 2 s and
/// stays away 5 s, rewriting its label from the director's text on every step.
class InstructionBar {
public:
    explicit InstructionBar(GameManager& director) : director_(director) {}

    /// Anchored heights of the bar: out of view, and fully in.
    static constexpr float kOutHeight = 177.0f;
    static constexpr float kInHeight = -31.0f;

    void SetText(const std::string& text);
    /// Starts a run on the director; its handle goes to instructionPanelViewState.
    void Start();

private:
    engine::Routine Run();
    void SetHeight(float y);
    float Height() const;
    void WriteText();

    GameManager& director_;
};

}  // namespace bidtown
