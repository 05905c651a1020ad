#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bidtown {

/// The lines of the script language a phase wants played next, written as a script would
/// have them, so the bot's taps and holds are the harness's own steps.
class BotSteps {
public:
    /// Adds one line ("tap PlayButton").
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    /// Lets `n` frames pass: how a phase waits before it looks again.
    void Frames(int n) { Add("frames " + std::to_string(n)); }
    /// `stick X Y SECONDS`, played on finger 1 so the script goes on.
    void Stick(engine::Vector2 push, float seconds);
    /// `look DX 0`: a one-frame drag over the look zone.
    void Look(float dx);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace bidtown
