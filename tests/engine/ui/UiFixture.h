/*
 * Gives UI tests a started engine with one canvas and one-line helpers for putting elements on it.
 * SetUp() creates the canvas, and the element helpers fall back to it when no parent is passed, so
 * they can be used only after SetUp() has run. Tests then queue input through ui(), run frames and
 * read the components back.
 */
#pragma once

#include <string>

#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

namespace testing_support {

/// A fresh engine with one screen canvas, and short ways to put elements on it.
class UiTest : public EngineTest {
protected:
    // The base SetUp() comes first because the canvas is created in the engine it prepares. A
    // derived fixture that overrides this must call it before adding elements.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::UIBuilder::ScreenCanvas("Canvas");
        canvasObject = canvas->gameObject();
    }

    static engine::RectTransform* Rect(engine::GameObject* go) { return engine::RectTransform::Of(go); }

    /// A centre-anchored element of `size` at `pos`, under `parent` (the canvas by default).
    engine::GameObject* Element(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                engine::GameObject* parent = nullptr) {
        return engine::UIBuilder::Object(parent ? parent : canvasObject, {.name = name, .position = pos, .size = size});
    }
    engine::Image* ImageAt(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                           engine::GameObject* parent = nullptr) {
        // Anchor and pivot keep the builder's centred defaults, so the position is measured from
        // the parent's centre to the element's centre.
        return engine::UIBuilder::Image(parent ? parent : canvasObject, {.name = name, .position = pos, .size = size});
    }
    engine::Button* ButtonAt(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                             engine::GameObject* parent = nullptr) {
        return engine::UIBuilder::Button(parent ? parent : canvasObject, {.name = name, .position = pos, .size = size});
    }

    static engine::UISystem& ui() { return engine::UISystem::Get(); }

    // The object that carries the canvas component below, kept because the helpers take parents as
    // objects.
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
