/*
 * Parses a label's markup once per text change and breaks the resulting runs into positioned lines
 * on request. Layout wraps inside the element's rectangle, while PreferredSize measures the same
 * text unwrapped. Pieces are first placed from x = 0 on their line and shifted for alignment once
 * the line widths are known.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

void TextLabel::SetText(std::string text) {
    // An equal text skips both the parse and the revision bump.
    if (text == text_) return;
    text_ = std::move(text);
    runs_ = RichText::Parse(text_);
    // A label sized by its text (a size fitter) moves what is laid out after it.
    HierarchyRevision::Bump();
}

std::string TextLabel::PlainText() const {
    std::string plain;
    for (const TextRun& r : runs_) plain += r.text;
    return plain;
}

std::vector<TextLine> TextLabel::LayoutIn(const UIRect& box, bool wrap) const {
    const TextMetrics& metrics = TextMetrics::Current();
    // Starts with one line, so an empty label still measures one line high.
    std::vector<TextLine> lines(1);
    float x = 0.0f;
    auto place = [&](int run, std::string_view piece, bool isBold) {
        if (piece.empty()) return;
        float w = metrics.Advance(piece, fontSize_, isBold);
        TextLine& line = lines.back();
        // Words of one run on one line join into a single piece; a new run or line starts another.
        if (!line.pieces.empty() && line.pieces.back().run == run) {
            line.pieces.back().text += piece;
            line.pieces.back().width += w;
        } else {
            line.pieces.push_back({run, std::string(piece), x, w});
        }
        x += w;
    };
    for (int r = 0; r < static_cast<int>(runs_.size()); ++r) {
        const TextRun& run = runs_[r];
        bool isBold = bold_ || run.bold;
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                lines.emplace_back();
                x = 0.0f;
                rest.remove_prefix(1);
                continue;
            }
            // A word and the spaces after it; a wrap happens before a word that overflows.
            std::size_t end = 0;
            while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n') ++end;
            std::size_t wordEnd = end;
            while (end < rest.size() && rest[end] == ' ') ++end;
            std::string_view word = rest.substr(0, wordEnd);
            // The spaces after a word don't count towards overflow: at x = 60 in a box of 100, a
            // 40-wide word stays. The x > 0 test keeps a word wider than the box from leaving an
            // empty line before it.
            if (wrap && x > 0.0f && x + metrics.Advance(word, fontSize_, isBold) > box.width) {
                lines.emplace_back();
                x = 0.0f;
            }
            place(r, rest.substr(0, end), isBold);
            rest.remove_prefix(end);
        }
    }
    const float lineHeight = metrics.LineHeight(fontSize_);
    const float total = lineHeight * static_cast<float>(lines.size());
    // Relies on alignment values running row by row in threes: 5 gives column 2, row 1, so middle
    // right.
    int column = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(alignment_) / 3;     // 0 top, 1 middle, 2 bottom
    // With y up, lines descend from here. In a box 100 high, 40 of centred text starts 30 below
    // the top edge; 140 starts 20 above it.
    float top = box.y + box.height - (row == 0 ? 0.0f : row == 1 ? (box.height - total) * 0.5f : box.height - total);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        // Measured before the shift, while x still counts from the line's start; trailing spaces
        // are included.
        line.width = line.pieces.empty() ? 0.0f : line.pieces.back().x + line.pieces.back().width;
        float shift = box.x + (column == 0 ? 0.0f : column == 1 ? (box.width - line.width) * 0.5f : box.width - line.width);
        for (auto& p : line.pieces) p.x += shift;
        line.top = top - lineHeight * static_cast<float>(i);
        line.height = lineHeight;
    }
    return lines;
}

std::vector<TextLine> TextLabel::Layout() const {
    RectTransform* rt = rectTransform();
    return LayoutIn(rt ? rt->rect() : UIRect{}, wordWrap_);
}

Vector2 TextLabel::PreferredSize() const {
    std::vector<TextLine> lines = LayoutIn(UIRect{}, false);
    float w = 0.0f;
    for (const auto& l : lines) w = std::max(w, l.width);
    return {w, TextMetrics::Current().LineHeight(fontSize_) * static_cast<float>(lines.size())};
}

}  // namespace engine
