#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// Measures text for layout. Headless runs use a fixed advance per character so tests and
/// benchmarks are exact; the window installs one backed by its fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Width of `utf8` at `fontSize`, in canvas units.
    virtual float Advance(std::string_view utf8, float fontSize, bool bold) const;
    /// Distance between two baselines.
    virtual float LineHeight(float fontSize) const;

    /// The metrics in use (the fixed one unless replaced).
    static const TextMetrics& Current();
    /// Installs `metrics`; null goes back to the fixed one.
    static void Install(std::unique_ptr<TextMetrics> metrics);

    /// The fixed metric: every character advances half the font size; lines are 1.2 sizes apart.
    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.2f;
};

}  // namespace engine
