#pragma once

#include <string>
#include <vector>

#include "engine/core/HierarchyRevision.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// One line of laid-out text: pieces of runs side by side.
struct TextLine {
    struct Piece {
        /// Index into the label's runs (for the style).
        int run = 0;
        std::string text;
        /// Left edge, in the element's own space (pivot at the origin).
        float x = 0.0f;
        float width = 0.0f;
    };
    std::vector<Piece> pieces;
    /// Top and baseline-free bottom of the line box, in the element's own space (y up).
    float top = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
};

/// Text with rich-text markup. The raw text (markup and all) is what code reads back, so the
/// game can parse a number out of a label; the runs are what is drawn.
class TextLabel : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// The styled runs of the markup.
    const std::vector<TextRun>& Runs() const { return runs_; }
    /// The text as shown, without tags.
    std::string PlainText() const;

    /// Canvas units; 36 by default.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { Change(fontSize_, size > 0.0f ? size : 0.0f); }
    /// The whole label in bold (runs add their own).
    bool bold() const { return bold_; }
    void SetBold(bool on) { Change(bold_, on); }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    /// Breaks lines at spaces to fit the width; off by default (text runs over the edge).
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { Change(wordWrap_, on); }

    /// The lines placed in the element's rectangle with the current metrics.
    std::vector<TextLine> Layout() const;
    /// Width and height of the text unwrapped.
    Vector2 PreferredSize() const;

private:
    std::vector<TextLine> LayoutIn(const UIRect& box, bool wrap) const;
    /// Sets a field that changes the text's size, counting it as an interface change.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        HierarchyRevision::Bump();
    }

    std::string text_;
    std::vector<TextRun> runs_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrap_ = false;
};

}  // namespace engine
