#include "src/tutorial/TutorialFader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

namespace {

bool ContainsWord(const std::string& name, const char* word) {
    std::string a = name, b = word;
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(a);
    lower(b);
    return a.find(b) != std::string::npos;
}

}  // namespace

const TutorialFader::HandPlacement TutorialFader::kHandPlacements[6] = {
    // The HUD's menu row stands on the screen's bottom edge: the hand comes from the left,
    // pointing right, where the template's (from below) would hang off the screen.
    {"auctionsBtn", {-170.0f, -8.0f}, true, {0.0f, 0.0f, -90.0f}},
    {"backBtn", {32.0f, -150.0f}, false, {}, true, {560.0f, -150.0f}},
    {"bidBtn", {356.0f, 102.0f}, true, {0.0f, 0.0f, 90.0f}, true, {-420.0f, 175.0f}},
    // The selling rows stand close under each other: a hand below the first row's button would
    // point at the second row's, so it comes from the button's left, between it and the price.
    {"itemSellBtn", {-170.0f, 0.0f}, true, {0.0f, 0.0f, -90.0f}},
    {"auctionSelectionUnitPanel", {-420.0f, 52.0f}, true, {0.0f, 0.0f, -90.0f}, true, {300.0f, -385.0f}},
    // The town's area cards (areaCardN) are that panel, laid out across the screen with little
    // room between them: the hand comes from under the card, pointing up at its SELECT button,
    // and the caption stands beside it.
    {"areaCard", {40.0f, -330.0f}, true, {0.0f, 0.0f, 0.0f}, true, {600.0f, -385.0f}},
};

void TutorialFader::SetHandPositionAnchor(float xPos, float yPos) {
    if (RectTransform* hand = handTransform.Get()) hand->SetAnchoredPosition({xPos, yPos});
}

void TutorialFader::SetHandRotation(float xRot, float yRot, float zRot) {
    if (RectTransform* hand = handTransform.Get()) hand->SetEulerAngles({xRot, yRot, zRot});
}

void TutorialFader::RemoveParent() {
    Transform* root = parentRoot.Get();
    if (!root) return;
    // Layout groups place their children when the canvas is laid out; lay it out now, so the
    // place kept is where the control is drawn.
    if (Canvas* canvas = root->gameObject()->GetComponent<Canvas>()) canvas->Rebuild();
    transform()->SetParent(root, true);
    // A control shown late (the vehicle button) lands its overlay after the tutorial brought
    // the instruction bar forward: bring it over this one again.
    TutorialManager::onSetInstructionSetAtLast.Raise();
}

void TutorialFader::RemoveTutorialFader() { Destroy(gameObject()); }

void TutorialFader::SetInstructionText(const std::string& text) {
    if (TextLabel* label = instructionTxt.Get()) label->SetText(text);
}

void TutorialFader::OnEnable() {
    Transform* parent = transform()->parent();
    if (!parent) return;
    // The overlay keeps the control's size wherever it goes afterwards.
    RectTransform* self = RectTransform::Of(gameObject());
    if (const RectTransform* control = RectTransform::Of(parent->gameObject()); self && control) {
        self->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        self->SetPivot(Vector2(0.5f));
        self->SetSizeDelta(control->size());
        self->SetAnchoredPosition(Vector2(0.0f));
    }
    controlName_ = parent->gameObject()->name();
    CopyParentPicture(parent);
    PlaceHand(controlName_);
    parentRoot = transform()->root();
    Invoke(&TutorialFader::RemoveParent, kRemoveParentDelay);
}

void TutorialFader::Update() {
    RectTransform* hand = handTransform.Get();
    if (!hand) return;
    const float pulse = 1.0f + 0.08f * std::sin(static_cast<float>(Time::unscaledTime()) * 6.0f);
    hand->SetLocalScale(Vector3(pulse, pulse, 1.0f));
}

void TutorialFader::CopyParentPicture(Transform* parent) {
    const Image* picture = parent->gameObject()->GetComponent<Image>();
    if (picture && buttonImage) buttonImage->SetSprite(picture->sprite());
}

void TutorialFader::PlaceHand(const std::string& parentName) {
    bool caption = false;
    Vector2 captionAt(0.0f);
    for (const HandPlacement& row : kHandPlacements) {
        if (!ContainsWord(parentName, row.nameWord)) continue;
        if (std::string(row.nameWord) == "backBtn") Log::Info("name Parent: " + parentName);
        SetHandPositionAnchor(row.anchoredPosition.x, row.anchoredPosition.y);
        if (row.rotates) SetHandRotation(row.rotation.x, row.rotation.y, row.rotation.z);
        caption = row.showsCaption;
        captionAt = row.captionPosition;
    }
    TextLabel* label = instructionTxt.Get();
    Transform* holder = label ? label->transform()->parent() : nullptr;
    if (!holder || holder == transform()) return;
    holder->gameObject()->SetActive(caption);
    if (RectTransform* rect = RectTransform::Of(holder->gameObject())) rect->SetAnchoredPosition(captionAt);
}

}  // namespace bidtown
