#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    /// Set by a colour tag; otherwise the label's own colour applies.
    bool hasColor = false;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The markup of text labels: `<b>…</b>` and `<color=#RRGGBB>…</color>` (or #RRGGBBAA), nested
/// freely. A tag that is unknown, malformed, unclosed or closed out of order is shown as
/// text, so a typo is visible rather than swallowing the rest of the label.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    /// The text without its tags.
    static std::string Strip(std::string_view markup);
    /// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine
