/*
 * Switches a glow component on and off and checks what that does to the renderer's material list.
 * Switching on either appends a private copy of the glow material or adopts a second material that
 * is already there; switching off takes an added copy away again. The pulse runs on a timer, so
 * the tests either let time pass with Seconds() or step it by hand with ApplyValue(). The renderer
 * may also sit on a child, or be missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/player/AnimateGlow.h"
#include "src/player/ItemHighlighter.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class AnimateGlowTest : public testing_support::EngineTest {
protected:
    /// A box with its own lit material and a glow, off.
    AnimateGlow* GlowingBox() {
        GameObject* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Box");
        auto* glow = box->AddComponent<AnimateGlow>();
        // Off before the material is assigned, so that the glow starts with its material in place
        // once a test calls SetEnabled(true).
        glow->SetEnabled(false);
        glow->glowMaterial = ItemHighlighter::GlowMaterial();
        return glow;
    }
    static MeshRenderer& RendererOf(const AnimateGlow* glow) { return *glow->GetComponent<MeshRenderer>(); }
};

TEST_F(AnimateGlowTest, EnablingAddsACopyOfTheGlowAsSecondMaterialAndDisablingTakesItOff) {
    AnimateGlow* glow = GlowingBox();
    MeshRenderer& renderer = RendererOf(glow);
    const auto own = renderer.materials[0];
    // The second round shows that switching off leaves the component able to add its copy again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        glow->SetEnabled(true);
        ASSERT_EQ(renderer.materials.size(), 2u);
        EXPECT_EQ(renderer.materials[0], own);
        EXPECT_NE(renderer.materials[1], glow->glowMaterial) << "each object pulses its own copy";
        EXPECT_EQ(renderer.materials[1], glow->g);
        EXPECT_EQ(glow->glow, glow->g);
        Seconds(1.0f);
        glow->SetEnabled(false);
        ASSERT_EQ(renderer.materials.size(), 1u);
        EXPECT_EQ(renderer.materials[0], own);
    }
}

TEST_F(AnimateGlowTest, ARendererThatAlreadyHasASecondMaterialPulsesThatOneAndGetsNoThird) {
    AnimateGlow* glow = GlowingBox();
    MeshRenderer& renderer = RendererOf(glow);
    auto existing = std::make_shared<Material>(ShaderKind::GlowOutline, "Existing");
    renderer.materials.push_back(existing);
    glow->SetEnabled(true);
    ASSERT_EQ(renderer.materials.size(), 2u);
    EXPECT_EQ(glow->glow, existing);
    // g stays null because no copy was made, which tells an adopted material from an added one.
    EXPECT_EQ(glow->g, nullptr);
    Seconds(1.0f);
    EXPECT_GT(existing->GetColor("_EmissionColor").w, 0.0f) << "the existing second material pulses";
    EXPECT_EQ(renderer.materials.size(), 2u);
}

TEST_F(AnimateGlowTest, ThePulseRisesToItsPeakAndFallsInSteps) {
    AnimateGlow* glow = GlowingBox();
    glow->SetEnabled(true);
    Material& material = *glow->glow;
    // Nothing for half a second and a frame, then a step every 0.05 s.
    Seconds(0.5f);
    EXPECT_EQ(glow->num, 0);
    std::vector<int> levels;
    // Calling ApplyValue() directly lets no time pass, so the timer adds no steps of its own. The
    // 24 calls are ten up to 10, ten back to 0 and four up again, which covers both turning
    // points.
    for (int i = 0; i < 24; ++i) {
        glow->ApplyValue();
        levels.push_back(glow->num);
    }
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4};
    EXPECT_EQ(levels, expected);
    // One step below the peak and rising, so that a single call lands on 10.
    glow->num = 9;
    glow->Increse = true;
    glow->ApplyValue();
    EXPECT_NEAR(material.GetColor("_Color").w, 0.5f, 1e-6f) << "colour alpha peaks at speed x persent";
    EXPECT_NEAR(material.GetColor("_EmissionColor").w, 1.0f, 1e-6f);
    EXPECT_EQ(Vector3(material.GetColor("_Color")), Vector3(0.0f, 1.0f, 0.0f));

    // Switched off at the peak: no glow left on the renderer.
    glow->SetEnabled(false);
    EXPECT_EQ(RendererOf(glow).materials.size(), 1u);
}

TEST_F(AnimateGlowTest, AnObjectWithoutARendererIsLeftAlone) {
    GameObject* bare = GameObject::Create("Bare");
    GameObject::Create("Child", bare->transform());
    auto* glow = bare->AddComponent<AnimateGlow>();
    glow->glowMaterial = ItemHighlighter::GlowMaterial();
    // Off and on again with the material assigned, so that the start itself has to cope with
    // finding no renderer on the object or its child.
    glow->SetEnabled(false);
    glow->SetEnabled(true);
    EXPECT_EQ(glow->GetRandrar(), nullptr);
    EXPECT_EQ(glow->glow, nullptr);
    Seconds(1.0f);
    glow->SetEnabled(false);
}

TEST_F(AnimateGlowTest, TheRendererOfAChildServesWhenTheObjectHasNone) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* part = MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Part", holder->transform());
    part->SetActive(false);
    auto* glow = holder->AddComponent<AnimateGlow>();
    EXPECT_EQ(glow->GetRandrar(), part->GetComponent<MeshRenderer>()) << "inactive children count too";
}

}  // namespace
