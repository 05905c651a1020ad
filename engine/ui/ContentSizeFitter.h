#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Sizes its element from what it holds: the preferred size of the layout group on the same
/// element (a list as tall as its rows), else of its text label (the text's lines; wrapped
/// text keeps its width and takes the height its lines need). Each axis is fitted or left as
/// set. Runs in the interface's layout pass, before the groups place their children.
class ContentSizeFitter : public Component {
public:
    /// Width from the content; off by default.
    bool fitWidth() const { return fitWidth_; }
    void SetFitWidth(bool on);
    /// Height from the content; on by default (the usual list).
    bool fitHeight() const { return fitHeight_; }
    void SetFitHeight(bool on);

    /// Sizes the element now (the layout pass calls it).
    void Fit();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

}  // namespace engine
