#pragma once

#include <memory>
#include <string>

#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

namespace testing_support {

/// A fresh engine with one screen canvas, and short ways to put elements on it.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    static engine::RectTransform* Rect(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }

    /// A centre-anchored element of `size` at `pos`, under `parent` (the canvas by default).
    engine::GameObject* Element(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, (parent ? parent : canvasObject)->transform(),
                                              std::make_unique<engine::RectTransform>());
        Rect(go)->SetSizeDelta(size);
        Rect(go)->SetAnchoredPosition(pos);
        return go;
    }
    engine::Image* ImageAt(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                           engine::GameObject* parent = nullptr) {
        return Element(name, pos, size, parent)->AddComponent<engine::Image>();
    }
    engine::Button* ButtonAt(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                             engine::GameObject* parent = nullptr) {
        auto* go = Element(name, pos, size, parent);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }

    static engine::UISystem& ui() { return engine::UISystem::Get(); }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
