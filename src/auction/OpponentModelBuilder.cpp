#include "src/auction/OpponentModelBuilder.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/host/PictureRequests.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/OpponentDefinition.h"
#include "src/auction/OpponentFile.h"
#include "src/auction/OpponentsData.h"
#include "src/world/WorldKit.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kEyes{0.10f, 0.09f, 0.08f, 1.0f};

/// One primitive of the figure: `size` is its full extent (cylinders and capsules along Y).
GameObject* Part(Transform* parent, const std::string& name, PrimitiveType type, Vector3 at, Vector3 size, Color color) {
    return WorldKit::Shape(type, name, parent, at, size, color);
}

/// The figure's proportions, from its height and build.
struct Proportions {
    explicit Proportions(const OpponentDefinition& o)
        : h(o.height),
          b(o.build),
          legTop(0.47f * h),
          torso(0.33f * h),
          shoulderY(legTop + torso - 0.04f),
          shoulderX(0.19f * b + 0.055f),
          head(0.135f * h),
          headY(legTop + torso + 0.05f + head * 0.5f),
          arm(0.30f * h) {}
    float h, b, legTop, torso, shoulderY, shoulderX, head, headY, arm;
    /// The top of the head or of the hat.
    float Top(const OpponentDefinition& o) const { return headY + head * (o.hasHat ? 0.75f : 0.55f); }
};

void BuildHead(Transform* t, const OpponentDefinition& o, const Proportions& p) {
    const float d = p.head;
    Part(t, "Neck", PrimitiveType::Cylinder, {0.0f, p.legTop + p.torso + 0.03f, 0.0f}, {0.09f, 0.08f, 0.09f}, o.skin);
    Part(t, "Head", PrimitiveType::Sphere, {0.0f, p.headY, 0.0f}, {d * 0.92f, d, d * 0.95f}, o.skin);
    for (int side : {-1, 1})
        Part(t, "Eye", PrimitiveType::Sphere, {side * d * 0.2f, p.headY + d * 0.05f, d * 0.42f}, Vector3(d * 0.13f), kEyes);
    Part(t, "Nose", PrimitiveType::Sphere, {0.0f, p.headY - d * 0.08f, d * 0.47f}, Vector3(d * 0.14f), WorldKit::Shade(o.skin, 0.9f));
    Part(t, "Mouth", PrimitiveType::Box, {0.0f, p.headY - d * 0.25f, d * 0.43f}, {d * 0.25f, d * 0.04f, d * 0.04f},
         WorldKit::Shade(o.skin, 0.6f));

    if (o.hairStyle != HairStyle::Bald) {
        Part(t, "Hair", PrimitiveType::Sphere, {0.0f, p.headY + d * 0.2f, -d * 0.1f}, {d * 1.0f, d * 0.75f, d * 0.98f}, o.hair);
        if (o.hairStyle == HairStyle::Long)
            Part(t, "HairBack", PrimitiveType::Box, {0.0f, p.headY - d * 0.3f, -d * 0.28f}, {d * 0.95f, d * 1.1f, d * 0.4f},
                 o.hair);
        if (o.hairStyle == HairStyle::Bun)
            Part(t, "Bun", PrimitiveType::Sphere, {0.0f, p.headY + d * 0.42f, -d * 0.38f}, Vector3(d * 0.45f), o.hair);
    } else {
        // A fringe of hair round the back keeps a bald head from reading as a ball.
        Part(t, "Fringe", PrimitiveType::Sphere, {0.0f, p.headY - d * 0.05f, -d * 0.12f}, {d * 0.97f, d * 0.4f, d * 0.85f},
             WorldKit::Shade(o.skin, 0.55f));
    }
    if (o.hasHat) {
        Part(t, "HatBrim", PrimitiveType::Cylinder, {0.0f, p.headY + d * 0.35f, 0.0f}, {d * 1.45f, d * 0.06f, d * 1.45f}, o.hat);
        Part(t, "HatCrown", PrimitiveType::Cylinder, {0.0f, p.headY + d * 0.55f, 0.0f}, {d * 0.95f, d * 0.4f, d * 0.95f},
             o.hat);
    }
    if (o.glasses) {
        for (int side : {-1, 1})
            Part(t, "Lens", PrimitiveType::Box, {side * d * 0.2f, p.headY + d * 0.05f, d * 0.47f}, {d * 0.28f, d * 0.2f, d * 0.03f},
                 {0.15f, 0.15f, 0.18f, 1.0f});
        Part(t, "Bridge", PrimitiveType::Box, {0.0f, p.headY + d * 0.08f, d * 0.48f}, {d * 0.2f, d * 0.04f, d * 0.03f},
             {0.15f, 0.15f, 0.18f, 1.0f});
    }
}

/// The shoulders and chest, all a portrait shows of the body.
void BuildShoulders(Transform* t, const OpponentDefinition& o, const Proportions& p, float chestHeight) {
    Part(t, "Torso", PrimitiveType::Box, {0.0f, p.legTop + p.torso - chestHeight * 0.5f, 0.0f},
         {0.38f * p.b, chestHeight, 0.22f * p.b}, o.top);
    for (int side : {-1, 1})
        Part(t, "Shoulder", PrimitiveType::Sphere, {side * (p.shoulderX - 0.02f), p.shoulderY, 0.0f}, Vector3(0.13f * p.b + 0.02f),
             o.top);
}

void BuildArm(Transform* t, const OpponentDefinition& o, const Proportions& p, int side) {
    GameObject* arm = GameObject::Create(side > 0 ? OpponentModelBuilder::kRightArm : "LeftArm", t);
    arm->transform()->SetLocalPosition({side * p.shoulderX, p.shoulderY, 0.0f});
    Part(arm->transform(), "Sleeve", PrimitiveType::Capsule, {0.0f, -p.arm * 0.5f, 0.0f}, {0.1f * p.b, p.arm, 0.1f * p.b}, o.top);
    Part(arm->transform(), side > 0 ? OpponentModelBuilder::kRightHand : "LeftHand", PrimitiveType::Sphere,
         {0.0f, -p.arm - 0.03f, 0.0f}, Vector3(0.095f), o.skin);
}

void BuildFigure(Transform* t, const OpponentDefinition& o) {
    const Proportions p(o);
    for (int side : {-1, 1}) {
        const float x = side * 0.09f * p.b;
        Part(t, "Shoe", PrimitiveType::Box, {x, 0.035f, 0.04f}, {0.13f * p.b, 0.07f, 0.27f}, o.shoes);
        Part(t, "Leg", PrimitiveType::Capsule, {x, 0.07f + (p.legTop - 0.05f) * 0.5f, 0.0f}, {0.14f * p.b, p.legTop, 0.15f * p.b},
             o.bottom);
    }
    Part(t, "Hips", PrimitiveType::Box, {0.0f, p.legTop, 0.0f}, {0.36f * p.b, 0.1f, 0.21f * p.b}, o.bottom);
    BuildShoulders(t, o, p, p.torso);
    BuildArm(t, o, p, 1);
    BuildArm(t, o, p, -1);
    BuildHead(t, o, p);
}

/// A clip that swings the right arm to `pose` and back.
AnimationClip Gesture(Vector3 pose, float hold) {
    AnimationTrack track;
    track.path = std::string(OpponentModelBuilder::kModel) + "/" + OpponentModelBuilder::kRightArm;
    track.property = AnimatedProperty::LocalEulerAngles;
    track.keys = {{0.0f, Vector3(0.0f)}, {0.3f, pose}, {0.3f + hold, pose}, {0.7f + hold, Vector3(0.0f)}};
    AnimationClip clip;
    clip.tracks.push_back(std::move(track));
    return clip;
}

void AddAnimator(GameObject* root) {
    auto* animator = root->AddComponent<Animator>();
    // Up and out to the side: the arm hangs along -Y and turns about Z towards +X.
    animator->clips[OpponentFile::kHandRaise] = Gesture({0.0f, 0.0f, 160.0f}, 1.2f);
    // Straight ahead: about X the hanging arm swings to +Z.
    animator->clips[OpponentFile::kHandPointing] = Gesture({-85.0f, -10.0f, 0.0f}, 1.0f);
}

GameObject* UiChild(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

TextLabel* LabelText(GameObject* go, const std::string& text, float size, Color color) {
    auto* label = go->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAlignment::Center);
    label->SetColor(color);
    return label;
}

/// Width of the bid label, canvas units.
constexpr float kLabelWidth = 300.0f;

/// The bid label over the head: hidden until the bidder bids.
void AddLabelCanvas(GameObject* root, const OpponentDefinition& o) {
    GameObject* canvasObject = GameObject::Create(OpponentModelBuilder::kLabelCanvas, root->transform(),
                                                  std::make_unique<RectTransform>());
    canvasObject->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::World);
    static_cast<RectTransform*>(canvasObject->transform())->SetSizeDelta({kLabelWidth, 130.0f});
    canvasObject->transform()->SetLocalPosition({0.0f, Proportions(o).Top(o) + OpponentModelBuilder::kLabelClearance, 0.0f});
    // 300 canvas units make a label 0.9 m wide, readable from the player's place and narrow
    // enough to fit between the highest bid and the minimap from the bidding view.
    canvasObject->transform()->SetLocalScale(Vector3(0.003f));
    canvasObject->AddComponent<PanelGroup>()->SetAlpha(0.0f);

    GameObject* image = UiChild(OpponentModelBuilder::kLabelImage, canvasObject->transform(), {0.0f, 0.0f}, {kLabelWidth, 130.0f});
    // Readable from in front of the bidder until a bid turns it to the camera.
    image->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* backing = image->AddComponent<Image>();
    backing->SetSprite("PanelSmall");
    backing->SetColor({0.08f, 0.10f, 0.14f, 0.88f});
    LabelText(UiChild(OpponentModelBuilder::kLabelTitle, image->transform(), {0.0f, 36.0f}, {kLabelWidth - 20.0f, 40.0f}), "BID", 30.0f,
              {0.98f, 0.70f, 0.25f, 1.0f});
    // Wide enough for "$10501.45!" at this size.
    LabelText(UiChild(OpponentModelBuilder::kLabelAmount, image->transform(), {0.0f, -18.0f}, {kLabelWidth - 20.0f, 70.0f}), "$0", 40.0f,
              Color(1.0f))
        ->SetBold(true);
}

}  // namespace

std::string OpponentModelBuilder::AvatarSprite(const OpponentDefinition& opponent) { return opponent.id + "Avatar"; }

GameObject* OpponentModelBuilder::BuildPortrait(const OpponentDefinition& opponent) {
    GameObject* root = GameObject::Create(opponent.id + " Portrait");
    // The picture camera looks along +Z: the face turns to meet it.
    root->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    const Proportions p(opponent);
    BuildShoulders(root->transform(), opponent, p, p.torso * 0.35f);
    BuildHead(root->transform(), opponent, p);
    return root;
}

GameObject* OpponentModelBuilder::BuildTemplate(const OpponentDefinition& opponent) {
    GameObject* root = GameObject::Create(opponent.id);
    auto* data = root->AddComponent<OpponentsData>();
    data->bidderAvatarSprite = AvatarSprite(opponent);
    data->bidderName = opponent.bidderName;
    data->bidderRemark = opponent.bidderRemark;

    BuildFigure(GameObject::Create(kModel, root->transform())->transform(), opponent);
    AddAnimator(root);
    AddLabelCanvas(root, opponent);
    // The portrait stays in the template scene to be drawn; a rebuilt template replaces it.
    static std::map<std::string, Ref<GameObject>> portraits;
    Ref<GameObject>& portrait = portraits[opponent.id];
    if (portrait) Destroy(portrait.Get());
    portrait = BuildPortrait(opponent);
    PictureRequests::Add(data->bidderAvatarSprite, portrait.Get());
    return root;
}

}  // namespace bidtown
