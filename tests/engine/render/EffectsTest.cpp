/*
 * Steps the engine through frames and seconds to check particle emission, animation clips and the
 * choice of the sun light. Most waits run a little past the event they test, so the result does
 * not hang on one exact frame. An animator starts the clip stored under the trigger's name, and
 * its tracks pose children found by their path below the animator's object.
 */
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

using namespace engine;
using testing_support::EngineTest;

TEST_F(EngineTest, ParticleBurstsAndRatesEmitOnTime) {
    Random::InitState(7);
    GameObject* go = GameObject::Create("Confetti");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 40}, {0.5f, 10}};
    // Equal bounds fix the lifetime at two seconds, so the counts below do not depend on the
    // random numbers.
    ps->startLifetime = {2.0f, 2.0f};
    ps->gravityModifier = 1.0f;
    ps->startColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 40) << "the burst at 0 comes out on play";
    // Past the second burst at 0.5, while the first 40 are still alive: 40 + 10 = 50.
    Seconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 50);
    // Each particle takes one of the listed colours, never a mix of them.
    for (const Particle& p : ps->particles()) EXPECT_TRUE(p.color == Color(1, 0, 0, 1) || p.color == Color(0, 0, 1, 1));
    float vy = ps->particles()[0].velocity.y;
    Seconds(0.5f);
    EXPECT_LT(ps->particles()[0].velocity.y, vy) << "gravity pulls";
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    // Now at about 3.1 seconds: the last burst came at 0.5 and lived until 2.5, so nothing is
    // left.
    Seconds(2.0f);
    EXPECT_FALSE(ps->isPlaying());

    auto* looping = GameObject::Create("Zone")->AddComponent<ParticleSystem>();
    looping->rateOverTime = 20.0f;
    looping->duration = 0.5f;
    // No particle dies during the test, so the count equals the number emitted.
    looping->startLifetime = {100.0f, 100.0f};
    looping->maxParticles = 100;
    Seconds(2.0f);
    // 20 a second for 2 seconds is 40, over four cycles of half a second. Losing the fraction at
    // each cycle's end would show here.
    EXPECT_NEAR(looping->particleCount(), 40, 2) << "rate carries across cycles";
    Seconds(10.0f);
    EXPECT_EQ(looping->particleCount(), 100) << "capped";
    looping->Stop();
    // Stop alone is not enough, because a system with live particles still counts as playing.
    looping->Clear();
    EXPECT_FALSE(looping->isPlaying());
}

TEST_F(EngineTest, AnimatorTriggersPoseNamedChildren) {
    GameObject* bidder = GameObject::Create("Bidder");
    GameObject* arm = GameObject::Create("Arm", bidder->transform());
    GameObject::Create("Hand", arm->transform());
    auto* animator = bidder->AddComponent<Animator>();
    AnimationClip raise;
    // A track holds a child path, a property, keys of time and value, and a function that only
    // custom tracks fill. The arm turns to 150 degrees at half a second and back by one second.
    raise.tracks.push_back({"Arm", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {0, 0, 150}}, {1.0f, {0, 0, 0}}}, {}});
    raise.tracks.push_back({"Arm/Hand", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0.3f, 0}}, {1.0f, {0, 0, 0}}}, {}});
    animator->clips["HandRaise 0"] = raise;
    Frames(1);

    animator->SetTrigger("HandRaise 0");
    EXPECT_EQ(animator->currentTrigger(), "HandRaise 0");
    Seconds(0.5f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 150.0f, 2.0f);
    EXPECT_NEAR(bidder->transform()->Find("Arm/Hand")->localPosition().y, 0.3f, 0.01f);
    Seconds(0.6f);
    EXPECT_TRUE(animator->currentTrigger().empty()) << "the clip ended";
    EXPECT_NEAR(arm->transform()->localPosition().y, 0.0f, 1e-6f);
    EXPECT_EQ(animator->TriggerCount("HandRaise 0"), 1);

    // A trigger without a clip gives a warning and is not counted.
    animator->SetTrigger("HandPointing 0");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no trigger 'HandPointing 0'"));
    EXPECT_EQ(animator->TriggerCount("HandPointing 0"), 0);
}

TEST_F(EngineTest, AnimatorCustomTracksDriveTheirOwnCopy) {
    // A fade on real time: copies of the object each fade their own screen, during a pause too.
    GameObject* fader = GameObject::Create("Fader");
    GameObject::Create("Screen", fader->transform());
    auto* animator = fader->AddComponent<Animator>();
    animator->useUnscaledTime = true;
    AnimationClip fade;
    // The function is handed its target instead of capturing one, so the copied clip scales the
    // copy's own Screen.
    fade.tracks.push_back({"Screen", AnimatedProperty::Custom, {{0, {1, 0, 0}}, {1.0f, {0.25f, 0, 0}}},
                           [](GameObject* target, const Vector3& v) { target->transform()->SetLocalScale(Vector3(v.x)); }});
    animator->clips["Start"] = fade;
    GameObject* copy = Instantiate(fader);
    Frames(1);
    // Scaled time stands still from here, so the clip can advance only on unscaled time.
    Time::SetTimeScale(0.0f);
    copy->GetComponent<Animator>()->SetTrigger("Start");
    Seconds(1.1f);
    // The last key's value stays in place after the clip has ended.
    EXPECT_FLOAT_EQ(copy->transform()->Find("Screen")->localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(fader->transform()->Find("Screen")->localScale().x, 1.0f) << "the original never ran";
    // The time scale is shared by the engine, so it is put back.
    Time::SetTimeScale(1.0f);
}

TEST_F(EngineTest, SunIsTheFirstEnabledDirectionalLight) {
    EXPECT_EQ(Light::Sun(), nullptr);
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    GameObject* sunObject = GameObject::Create("Sun");
    sunObject->transform()->SetEulerAngles({90, 0, 0});
    auto* sun = sunObject->AddComponent<Light>();
    // The lamp was made first but is a point light, so it is passed over.
    EXPECT_EQ(Light::Sun(), sun);
    EXPECT_NEAR(sun->direction().y, -1.0f, 1e-5f) << "pitched 90 degrees down shines down";
    EXPECT_EQ(Light::All().size(), 2u);
}
