/*
 * Runs particle systems frame by frame and checks how many particles are alive under rates,
 * bursts, looping, stopping, caps and a frozen clock, then checks the emitter shape through the
 * mesh it builds. Make sets a lifetime of 10 seconds and a rate of 10 per second, so unless a test
 * shortens the lifetime nothing dies in these short runs and the count is what was emitted. A
 * frame is 1/60 second, so Frames(60) is one second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

class ParticleSystemTest : public test::EngineFixture {
protected:
    eng::ParticleSystem* Make(bool playOnAwake = true) {
        auto* go = eng::GameObject::Create("ps");
        // The scope closes as Make returns. What a test sets afterwards, such as loop or bursts,
        // comes too late for Awake but still before the first frame.
        eng::BuildScope scope;  // set fields before Awake decides to play
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->startLifetime = 10;
        ps->rateOverTime = 10;
        return ps;
    }
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsExactlyOnTheFixedFrame) {
    auto* ps = Make();
    Frames(60);
    // 1/60 has no exact float value, yet 60 steps must add up to a full second: 10 particles, not
    // 9.
    EXPECT_EQ(ps->particleCount(), 10);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndCycles) {
    auto* ps = Make();
    ps->rateOverTime = 0;
    // The fields are time, count, cycles and interval: the second burst emits 3 at 0.5 s and 3
    // more at 0.5 + 0.25 = 0.75 s, so the totals go 5, 8, 11.
    ps->bursts = {{0.0f, 5, 1, 0.1f}, {0.5f, 3, 2, 0.25f}};
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(28);  // 29 frames: just before 0.5 s
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 8);
    Frames(15);  // second cycle at 0.75 s
    EXPECT_EQ(ps->particleCount(), 11);
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 11);
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsEachDuration) {
    auto* ps = Make();
    ps->rateOverTime = 0;
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 4, 1, 0.1f}};
    // The extra frame steps onto the 3 s mark, where the fourth round starts: bursts at 0, 1, 2
    // and 3 s give 4 x 4 = 16.
    Frames(60 * 3 + 1);
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesDieOut) {
    auto* ps = Make();
    ps->startLifetime = 0.5f;
    Frames(60);
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());  // live particles still finishing
    int n = ps->particleCount();
    Frames(10);
    EXPECT_LE(ps->particleCount(), n);
    // With the 10 frames above this makes 50, about 0.83 s, so even a particle born just before
    // Stop has outlived its 0.5 s.
    Frames(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayEmitClearAndNoPlayOnAwake) {
    auto* ps = Make(false);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Emit adds its particles at once, even while the system is not playing.
    ps->Emit(7);
    EXPECT_EQ(ps->particleCount(), 7);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(60);
    // Exactly one second's worth: the 30 idle frames before Play add nothing.
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop(eng::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingEndsAfterDurationAndMaxParticlesCaps) {
    auto* ps = Make();
    ps->loop = false;
    ps->duration = 1.0f;
    ps->maxParticles = 6;
    Frames(120);
    // One second at this rate would give 10; the cap holds the count at 6, and the long lifetime
    // keeps those alive after emission has ended.
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, FrozenAtTimeScaleZero) {
    auto* ps = Make();
    eng::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, CircleShapeScalesWithTheHierarchy) {
    auto* ps = Make(false);
    ps->emitterShape = eng::ParticleSystem::EmitterShape::Circle;
    ps->radius = 1;
    ps->radiusThickness = 0;  // on the rim
    ps->startSpeed = 0;
    ps->startSize = 0.1f;
    auto* parent = eng::GameObject::Create("parent");
    parent->transform()->SetLocalScale({3, 3, 3});
    // Passing false keeps the local transform, so the parent's scale carries over to the emitter.
    ps->transform()->SetParent(parent->transform(), false);
    ps->Emit(20);
    eng::WorldMesh mesh;
    ps->BuildWorldMesh(mesh, 100);
    float maxR = 0;
    for (auto& v : mesh.vertices) maxR = std::max(maxR, v.pos.Length());
    // The size of 0.1 is scaled by 3 as well, and half of that 0.3 is the 0.15 by which a dot
    // reaches past the rim.
    EXPECT_NEAR(maxR, 3 + 0.15f, 0.05f);  // rim radius 1 scaled by 3, plus the dot's own size
}

}  // namespace
