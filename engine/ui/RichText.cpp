/*
 * Turns label markup into styled runs in three passes: the string is cut into text and tag tokens,
 * a stack pairs closing tags with open ones, and a walk over the tokens builds runs from a bold
 * depth and a stack of colours. Tokens are views into the caller's markup, which has to stay alive
 * until their text is copied into the runs.
 */
#include "engine/ui/RichText.h"

namespace engine {
namespace {

enum class Kind { Text, OpenBold, CloseBold, OpenColor, CloseColor };

struct Token {
    Kind kind;
    std::string_view source;  // the exact characters, shown when the tag stays unmatched
    Color color{1.0f};
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t end) {
        if (end > textStart) tokens.push_back({Kind::Text, s.substr(textStart, end - textStart)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        std::size_t close = s.find('>', i);
        // With no '>' left there can be no further tag, so the final flush takes the remainder as
        // text.
        if (close == std::string_view::npos) break;
        std::string_view tag = s.substr(i, close - i + 1);
        Token t{Kind::Text, tag};
        bool known = true;
        if (tag == "<b>") t.kind = Kind::OpenBold;
        else if (tag == "</b>") t.kind = Kind::CloseBold;
        else if (tag == "</color>") t.kind = Kind::CloseColor;
        else if (tag.starts_with("<color=") && RichText::ParseHexColor(tag.substr(7, tag.size() - 8), t.color))
            t.kind = Kind::OpenColor;
        else known = false;
        // The scan moves on by one character, not past the '>', so a valid tag that follows a
        // stray '<' is still found.
        if (!known) continue;  // stays inside the running text
        flushText(i);
        tokens.push_back(t);
        textStart = close + 1;
        i = close;
    }
    flushText(s.size());
    return tokens;
}

// Pairs a closing tag with the innermost open one, and only if the kinds agree. For bold, colour,
// text, close bold, close colour, the colour is on top when bold closes, so both bold tags stay
// unmatched while the colour pair matches.
void Match(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Kind k = tokens[i].kind;
        if (k == Kind::OpenBold || k == Kind::OpenColor) {
            open.push_back(i);
        } else if (k == Kind::CloseBold || k == Kind::CloseColor) {
            Kind wanted = k == Kind::CloseBold ? Kind::OpenBold : Kind::OpenColor;
            if (!open.empty() && tokens[open.back()].kind == wanted) {
                tokens[open.back()].matched = true;
                tokens[i].matched = true;
                open.pop_back();
            }
        }
    }
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Runs three times for 7 characters and four times for 9, so alpha keeps its 1.0 when absent.
    // "80" becomes 128 / 255, about 0.5.
    for (std::size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
        int hi = HexDigit(hex[1 + c * 2]), lo = HexDigit(hex[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only after every digit has passed; a failed parse leaves the caller's colour
    // untouched.
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    Match(tokens);
    std::vector<TextRun> runs;
    int bold = 0;
    std::vector<Color> colors;
    auto append = [&](std::string_view text) {
        TextRun style;
        style.bold = bold > 0;
        style.hasColor = !colors.empty();
        if (style.hasColor) style.color = colors.back();
        // Neighbours of equal style merge, so an empty bold pair between two words does not split
        // the run.
        if (!runs.empty() && runs.back().bold == style.bold && runs.back().hasColor == style.hasColor &&
            runs.back().color == style.color) {
            runs.back().text += text;
        } else {
            style.text = std::string(text);
            runs.push_back(std::move(style));
        }
    };
    for (const Token& t : tokens) {
        if (t.kind == Kind::Text || !t.matched) {
            append(t.source);
            continue;
        }
        // Matched tags are properly nested, so the depth cannot go below zero and the colour stack
        // is never popped while empty.
        switch (t.kind) {
            case Kind::OpenBold: ++bold; break;
            case Kind::CloseBold: --bold; break;
            case Kind::OpenColor: colors.push_back(t.color); break;
            case Kind::CloseColor: colors.pop_back(); break;
            case Kind::Text: break;
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string plain;
    for (const TextRun& r : Parse(markup)) plain += r.text;
    return plain;
}

}  // namespace engine
