/*
 * Exercises one beam between a point and a standing enemy: its line, the glows at both ends, the
 * pulsing width, the sound and the damage it passes to the weapon. The tests take a beam from its
 * template, change its public settings and then call StartAttack, which builds the line and the
 * glows from them. Where exact step counts matter, the time scale is set to zero and FixedUpdate
 * is called by hand. The tests about hits and lifetime let the engine run for a stretch of time
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "JacksFieldTestSupport.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace {

using game::MagicEffectJacksFieldBeam;

class MagicEffectJacksFieldBeamTest : public test::JacksFieldFixture {
protected:
    // A beam from the template, before it is started.
    MagicEffectJacksFieldBeam* NewBeam() {
        // StartAttack is left to the caller, so that a test can still change the scale, the
        // template names or the lifetime before the parts are built.
        eng::GameObject* go = eng::Templates::Instantiate(game::kJacksFieldBeamTemplate);
        auto* beam = go ? go->GetComponent<MagicEffectJacksFieldBeam>() : nullptr;
        EXPECT_NE(beam, nullptr);
        // Hits are credited to this weapon. The fixture has switched off its critical hits and
        // stuns, so a plain hit does 1 damage.
        if (beam) beam->weapon = weapon;
        return beam;
    }
    // A started beam from `origin` to `enemy`.
    MagicEffectJacksFieldBeam* Beam(eng::Vec3 origin, game::EnemyBase* enemy) {
        MagicEffectJacksFieldBeam* beam = NewBeam();
        if (beam) beam->StartAttack(origin, enemy);
        return beam;
    }
};

TEST_F(MagicEffectJacksFieldBeamTest, TheLineAndItsDecorationsHangUnderTheBeam) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    beam->scale = {0.8f, 0.8f, 1};
    // The origin is away from the world's centre, so a line left at {0, 0, 0} would fail the
    // position check below.
    beam->StartAttack({-1, 2, 0}, e);
    EXPECT_EQ(beam->transform()->position(), (eng::Vec3{-1, 2, 0}));
    EXPECT_EQ(beam->Enemy(), e);
    ASSERT_NE(beam->BeamObject(), nullptr);
    ASSERT_NE(beam->Line(), nullptr);
    ASSERT_NE(beam->BeamStart(), nullptr);
    ASSERT_NE(beam->BeamEnd(), nullptr);
    eng::Transform* line = beam->BeamObject()->transform();
    EXPECT_EQ(line->parent(), beam->transform());
    EXPECT_EQ(line->position(), beam->transform()->position());
    EXPECT_EQ(line->localScale(), (eng::Vec3{0.8f, 0.8f, 1}));
    for (eng::GameObject* deco : {beam->BeamStart(), beam->BeamEnd()}) {
        EXPECT_EQ(deco->transform()->parent(), line);
        EXPECT_EQ(deco->transform()->localScale(), (eng::Vec3{0.8f, 0.8f, 1}));
    }
    // Both points are world positions, which is why other tests compare them directly with the
    // enemy's position.
    EXPECT_TRUE(beam->Line()->useWorldSpace);
    EXPECT_EQ(beam->Line()->positionCount(), 2);
    EXPECT_FLOAT_EQ(beam->OriginalWidth(), beam->Line()->startWidth);
    // The line's own width and this product are the two ends between which the pulse moves.
    EXPECT_FLOAT_EQ(beam->CustomWidth(), beam->Line()->startWidth * beam->widthMultiplier);
}

TEST_F(MagicEffectJacksFieldBeamTest, EachFixedStepLaysTheBeamOnTheEnemyAndScrollsItsTexture) {
    struct Case {
        float lengthScale;
        float scroll;
        float repeats;  // texture repeats over the beam of length 5
    };
    // From {0, 0, 0} to {3, 4, 0} the beam is 5 long, and the repeats are that length over the
    // length scale: 5 / 0.5 = 10 and 5 / 2.5 = 2.
    const Case cases[] = {{1.0f, 2.0f, 5.0f}, {0.5f, 0.0f, 10.0f}, {2.5f, -1.0f, 2.0f},
                          // No length per repeat: one unit per repeat instead of a division by zero.
                          {0.0f, 1.0f, 5.0f}};
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    eng::Time::SetTimeScale(0);  // no engine fixed steps: the test steps the beam itself
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lengthScale);
        MagicEffectJacksFieldBeam* beam = NewBeam();
        beam->textureLengthScale = k.lengthScale;
        beam->textureScrollSpeed = k.scroll;
        beam->StartAttack({0, 0, 0}, e);
        eng::LineRenderer* line = beam->Line();
        ASSERT_NE(line, nullptr);
        // Read after StartAttack, so the scroll is checked as a change from whatever offset the
        // line starts with.
        const float offset = line->textureOffset.x;
        for (int i = 0; i < 5; ++i) beam->FixedUpdate();
        EXPECT_EQ(line->GetPosition(0), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(line->GetPosition(1), e->Position());
        EXPECT_NEAR(line->textureScale.x, k.repeats, 1e-4);
        EXPECT_FLOAT_EQ(line->textureScale.y, 1);
        // Five steps of 0.02 s make 0.1 s: a speed of 2 moves the offset by -0.2, a speed of -1 by
        // +0.1, and a speed of 0 leaves it alone.
        EXPECT_NEAR(line->textureOffset.x, offset - 5 * 0.02f * k.scroll, 1e-5);
        EXPECT_TRUE(std::isfinite(line->textureScale.x));

        // The start glow sits on the beam facing the enemy; the end glow on the enemy facing back.
        eng::Transform* start = beam->BeamStart()->transform();
        eng::Transform* end = beam->BeamEnd()->transform();
        EXPECT_EQ(start->position(), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(end->position(), e->Position());
        // With unit vectors a dot product of 1 means the same direction and -1 the opposite one.
        eng::Vec3 towards = (e->Position() - start->position()).Normalized();
        EXPECT_NEAR(eng::Vec3::Dot(start->forward(), towards), 1, 1e-4);
        EXPECT_NEAR(eng::Vec3::Dot(end->forward(), towards), -1, 1e-4);

        // The line follows a moving enemy.
        e->transform()->SetPosition({-3, -4, 0});
        beam->FixedUpdate();
        EXPECT_EQ(line->GetPosition(1), (eng::Vec3{-3, -4, 0}));
        // The enemy is shared by all rows; back at {3, 4, 0} it gives the next beam its length of
        // 5 again.
        e->transform()->SetPosition({3, 4, 0});
        eng::Destroy(beam->gameObject());
    }
}

TEST_F(MagicEffectJacksFieldBeamTest, TheWidthSwellsAndShrinksOncePerRiseAndFall) {
    struct Case {
        int steps;  // fixed steps of 0.02 s since the start
        float width;
    };
    // Pulse speed 1 and a multiplier of 1.5 on a line of 0.2.
    const Case cases[] = {{0, 0.2f}, {25, 0.3f}, {50, 0.2f}, {75, 0.3f}, {100, 0.2f}, {125, 0.3f}};
    // The phase adds up 0.02 s steps in float, so a turn may come one step late: the width can
    // then be off by what one step near the turn changes.
    const float oneStep = 0.1f * std::sin(0.02f * 3.14159265f) + 1e-4f;
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    eng::Time::SetTimeScale(0);
    // A line of its own width 0.2.
    eng::Templates::Register("Test.Line02", [](const eng::TemplateInfo& info) {
        eng::GameObject* go = eng::GameObject::Create(info.name);
        go->AddComponent<eng::LineRenderer>()->SetWidth(0.2f);
        return go;
    });
    MagicEffectJacksFieldBeam* beam = NewBeam();
    // With a line of known width the expected numbers do not depend on the width in the real line
    // template.
    beam->beamLineRendererPrefab = "Test.Line02";
    beam->pulseSpeed = 1;
    beam->widthMultiplier = 1.5f;
    beam->StartAttack({0, 0, 0}, e);
    ASSERT_NE(beam->Line(), nullptr);
    ASSERT_FLOAT_EQ(beam->OriginalWidth(), 0.2f);
    EXPECT_FLOAT_EQ(beam->CustomWidth(), 0.3f);
    // Carries over from row to row, because the step counts run from the start of the beam: the
    // row for 50 adds only 25 steps to the row before.
    int done = 0;
    for (const Case& k : cases) {
        while (done < k.steps) {
            beam->FixedUpdate();
            ++done;
            // Checked after each step, so an overshoot between two rows is caught as well.
            ASSERT_GE(beam->Line()->startWidth, 0.2f - 1e-5f);
            ASSERT_LE(beam->Line()->startWidth, 0.3f + 1e-5f);
            ASSERT_GE(beam->LerpValue(), 0);
            ASSERT_LE(beam->LerpValue(), 1);
        }
        // No fixed step has run yet, so there is no pulsed width to compare.
        if (k.steps == 0) continue;
        EXPECT_NEAR(beam->Line()->startWidth, k.width, oneStep) << k.steps;
        EXPECT_FLOAT_EQ(beam->Line()->endWidth, beam->Line()->startWidth);
    }
}

TEST_F(MagicEffectJacksFieldBeamTest, TheSwellRunsOnTheEnginesFixedSteps) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    beam->pulseSpeed = 1;
    beam->widthMultiplier = 1.5f;
    beam->StartAttack({0, 0, 0}, e);
    const float w = beam->OriginalWidth();
    Seconds(0.5);
    // Near the peak the sine is flat, so a step or two of delay hardly shows and 1% is enough.
    EXPECT_NEAR(beam->Line()->startWidth, 1.5f * w, 0.01f * w);
    Seconds(0.5);
    // Here the width changes fastest. Two late steps leave 0.5 * sin(0.04 * pi), about 0.063 of
    // the width, which 0.07 still covers.
    EXPECT_NEAR(beam->Line()->startWidth, w, 0.07f * w);
}

TEST_F(MagicEffectJacksFieldBeamTest, WithoutALineTemplateTheBeamIsInert) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    std::vector<float> hits;
    RecordHits(e, hits);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    beam->beamLineRendererPrefab.clear();
    // A name of its own lets the test see that the error says which object is at fault.
    beam->gameObject()->name = "Beam.NoLine";
    beam->StartAttack({0, 0, 0}, e);
    EXPECT_TRUE(eng::logging::CapturedContains("beamLineRendererPrefab", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("Beam.NoLine", eng::LogLevel::Error));
    EXPECT_EQ(beam->Line(), nullptr);
    EXPECT_EQ(beam->Enemy(), nullptr);
    eng::Ref<MagicEffectJacksFieldBeam> ref = beam;
    // Long enough for a working beam to have hit, so the empty list shows that nothing was
    // attacked.
    Seconds(1.0);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(ref);
    // Its own lifetime still ends it.
    Seconds(3.5);
    EXPECT_FALSE(ref);
}

TEST_F(MagicEffectJacksFieldBeamTest, ALineTemplateWithoutALineRendererIsReportedAndInert) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    // This template exists but is only a glow, so instantiating it works and the search for a line
    // renderer is what fails.
    beam->beamLineRendererPrefab = game::kJacksFieldBeamEndTemplate;
    beam->StartAttack({0, 0, 0}, e);
    EXPECT_TRUE(eng::logging::CapturedContains("carries no line renderer", eng::LogLevel::Error));
    EXPECT_EQ(beam->Line(), nullptr);
    EXPECT_EQ(beam->BeamObject(), nullptr);
    Frames(1);
    // Nothing made from the unsuitable template may stay behind under the beam.
    EXPECT_EQ(beam->transform()->childCount(), 0);
}

TEST_F(MagicEffectJacksFieldBeamTest, DecorationsAreOptional) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    // An empty glow name merely leaves that glow out, whereas an empty line template stops the
    // whole beam.
    beam->beamStartPrefab.clear();
    beam->StartAttack({0, 0, 0}, e);
    EXPECT_EQ(beam->BeamStart(), nullptr);
    ASSERT_NE(beam->BeamEnd(), nullptr);
    eng::Time::SetTimeScale(0);
    beam->FixedUpdate();
    // With no start glow the end glow faces the beam's own position.
    eng::Vec3 back = (eng::Vec3{0, 0, 0} - e->Position()).Normalized();
    EXPECT_NEAR(eng::Vec3::Dot(beam->BeamEnd()->transform()->forward(), back), 1, 1e-4);
}

TEST_F(MagicEffectJacksFieldBeamTest, DespawnRemovesTheLineTheDecorationsAndTheBeam) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = Beam({0, 0, 0}, e);
    eng::Ref<MagicEffectJacksFieldBeam> self = beam;
    // These references turn false once their objects are destroyed, so they can be tested after
    // the beam is gone, when its own accessors can no longer be called.
    eng::Ref<eng::GameObject> line = beam->BeamObject(), start = beam->BeamStart(), end = beam->BeamEnd();
    beam->DespawnBeam();
    EXPECT_FALSE(self);
    EXPECT_FALSE(line);
    EXPECT_FALSE(start);
    EXPECT_FALSE(end);
    // The enemy is only the target and does not belong to the beam.
    EXPECT_TRUE(eng::IsAlive(e));
}

TEST_F(MagicEffectJacksFieldBeamTest, ItsLifetimeEndsTheBeamWithItsParts) {
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    beam->SetLifetime(1.0f);
    beam->StartAttack({0, 0, 0}, e);
    eng::Ref<MagicEffectJacksFieldBeam> self = beam;
    eng::Ref<eng::GameObject> line = beam->BeamObject(), end = beam->BeamEnd();
    // The two checks, at 0.9 s and 1.1 s, enclose the lifetime of 1 s.
    Seconds(0.9);
    EXPECT_TRUE(self);
    Seconds(0.2);
    EXPECT_FALSE(self);
    EXPECT_FALSE(line);
    EXPECT_FALSE(end);
}

TEST_F(MagicEffectJacksFieldBeamTest, EveryHitPlaysTheBeamSoundOnce) {
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
    auto* speaker = eng::GameObject::Create("Se")->AddComponent<eng::AudioSource>();
    sound->seSpeakers.emplace_back(speaker);
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    std::vector<float> hits;
    RecordHits(e, hits);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    ASSERT_NE(beam->attackSE, nullptr);
    beam->StartAttack({0, 0, 0}, e);
    eng::logging::BeginCapture();
    // The first hit comes about a frame after the start and the next ones half a second apart,
    // near 0.02, 0.52 and 1.02 s; a fourth would come near 1.52 s.
    Seconds(1.1);
    ASSERT_EQ(hits.size(), 3u);
    // Plays are counted through the log: one line with this text is expected for each hit.
    EXPECT_EQ(CountLog("base volume", eng::LogLevel::Info), 3);
    EXPECT_FALSE(speaker->loop);
}

TEST_F(MagicEffectJacksFieldBeamTest, HitsGoThroughTheWeaponWithoutCorrection) {
    // A set correction is not used: the beam always hits with a factor of 1.
    game::EnemyBase* e = Standing({3, 4, 0});
    Frames(1);
    MagicEffectJacksFieldBeam* beam = NewBeam();
    beam->damageCorrection = 5;
    beam->StartAttack({0, 0, 0}, e);
    // Enough for the first hit, and far too short for the second one half a second later.
    Frames(2);
    // The roll gives 4 - 3 = 1, and with a factor of 1 it stays 1; the correction of 5 would have
    // made it 5.
    EXPECT_FLOAT_EQ(weapon->TotalDamage(), 1.0f);
    EXPECT_EQ(e->Health(), 1000 - 1);
}

}  // namespace
