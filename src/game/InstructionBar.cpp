/*
 * Slides the instruction panel in and out in an endless loop. Start checks that the panel exists
 * and launches Run as a routine on the director; Run waits while an event panel is open, makes one
 * pass in and out, and calls Start for the next. The text and the active flag live on the
 * director, so text given to SetText shows at once and is what later steps write again.
 */
#include "src/game/InstructionBar.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

bool EventPanelOpen() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->eventPanelisActive;
}

}  // namespace

void InstructionBar::SetText(const std::string& text) {
    director_.instructionTxtStr = text;
    WriteText();
}

void InstructionBar::Start() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->instructionBarPanel) {
        engine::Log::Warning("The scene has no instruction bar; its cycle does not start");
        return;
    }
    director_.instructionPanelViewState = director_.StartRoutine(Run());
}

Routine InstructionBar::Run() {
    float t = 0.0f;
    WriteText();
    // Checked only before the slide in: a panel that opens later does not send the bar back.
    while (EventPanelOpen()) {
        if (Height() < kOutHeight) SetHeight(kOutHeight);
        co_await NextFrame();
    }
    // A set flag means another run is between its slide in and its next start, so this one ends
    // without restarting.
    if (director_.instructionBarPanelActive) co_return;
    WriteText();
    while (Height() > kInHeight) {
        t += director_.lerpSpeedFactor * Time::deltaTime();
        // At t = 0.5 the height is 0.5 * -208 + 177 = 73. The clamp makes the last step land
        // exactly on kInHeight, which ends the loop.
        SetHeight(std::clamp(t, 0.0f, 1.0f) * (kInHeight - kOutHeight) + kOutHeight);
        WriteText();
        co_await NextFrame();
    }
    director_.instructionBarPanelActive = true;
    t = 0.0f;
    co_await WaitSeconds(director_.panelVisibleStayTime);
    // Out again from just below the shown height, so the first step is a small drop.
    constexpr float kOutStart = -61.0f;
    while (Height() < kOutHeight) {
        t += director_.lerpSpeedFactor * Time::deltaTime();
        SetHeight(std::clamp(t, 0.0f, 1.0f) * (kOutHeight - kOutStart) + kOutStart);
        WriteText();
        co_await NextFrame();
    }
    co_await WaitSeconds(director_.panelReappearWaitTime);
    // Must be cleared before Start, or the new run would end at its flag check and the cycle would
    // stop.
    director_.instructionBarPanelActive = false;
    Start();
}

void InstructionBar::SetHeight(float y) {
    RectTransform* bar = UIManager::Instance()->instructionBarPanel.Get();
    bar->SetAnchoredPosition({bar->anchoredPosition().x, y});
}

float InstructionBar::Height() const { return UIManager::Instance()->instructionBarPanel->anchoredPosition().y; }

void InstructionBar::WriteText() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->instructionBarTxt) ui->instructionBarTxt->SetText(director_.instructionTxtStr);
}

}  // namespace bidtown
