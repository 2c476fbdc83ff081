#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AfterImage.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/RigArt.h"
#include "support/EngineFixture.h"

namespace {

using State = eng::CharacterRig::State;

class CharacterRigTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = eng::GameObject::Create("enemy")->AddComponent<eng::CharacterRig>();
        rig->SetKind(eng::RigKind::Soldier);
    }
    eng::CharacterRig* rig = nullptr;
};

TEST_F(CharacterRigTest, AttackTriggerPlaysOnceAndReturnsToTheStateBefore) {
    ASSERT_NE(rig->animator(), nullptr);
    EXPECT_EQ(rig->state(), State::Idle);
    rig->SetState(State::Run);
    Frames(1);
    rig->animator()->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(rig->state(), State::Attack);
    // Setting idle while the attack plays takes effect when it ends.
    rig->SetState(State::Idle);
    EXPECT_EQ(rig->state(), State::Attack);
    Frames(static_cast<int>(eng::CharacterRig::kAttackLength * 60) + 1);
    EXPECT_EQ(rig->state(), State::Idle);
}

TEST_F(CharacterRigTest, StateSetInsideATemplateBuildAppliesWhenTheRigWakes) {
    eng::CharacterRig* built = nullptr;
    {
        eng::BuildScope scope;
        built = eng::GameObject::Create("built")->AddComponent<eng::CharacterRig>();
        built->SetState(State::Dead);
        EXPECT_EQ(built->animator(), nullptr);
    }
    ASSERT_NE(built->animator(), nullptr);
    EXPECT_EQ(built->state(), State::Dead);
}

TEST_F(CharacterRigTest, DeadIgnoresAttacks) {
    rig->SetState(State::Dead);
    rig->PlayAttack();
    Frames(30);
    EXPECT_EQ(rig->state(), State::Dead);
}

TEST_F(CharacterRigTest, BlinkFlashesForAMomentInScaledTime) {
    rig->Blink();
    EXPECT_TRUE(rig->blinking());
    EXPECT_TRUE(rig->eyesClosed());
    eng::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(rig->blinking());
    eng::Time::SetTimeScale(1);
    Frames(static_cast<int>(eng::CharacterRig::kBlinkTime * 60) + 1);
    EXPECT_FALSE(rig->blinking());
}

TEST_F(CharacterRigTest, FaceMirrorsByTheSignOfTheXScale) {
    rig->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    rig->Face(-1);
    EXPECT_FLOAT_EQ(rig->transform()->localScale().x, -1.5f);
    rig->Face(0);
    EXPECT_FLOAT_EQ(rig->transform()->localScale().x, 1.5f);
    eng::WorldMesh right, left;
    rig->BuildWorldMesh(right, 100);
    rig->Face(-1);
    rig->BuildWorldMesh(left, 100);
    ASSERT_EQ(right.vertices.size(), left.vertices.size());
    EXPECT_FLOAT_EQ(left.vertices[5].pos.x, -right.vertices[5].pos.x);
}

TEST_F(CharacterRigTest, EveryKindDrawsSomethingAboutItsHeight) {
    for (int k = 0; k <= static_cast<int>(eng::RigKind::Fairy); ++k) {
        rig->SetKind(static_cast<eng::RigKind>(k));
        eng::WorldMesh mesh;
        rig->BuildWorldMesh(mesh, 100);
        ASSERT_FALSE(mesh.vertices.empty()) << k;
        float maxY = -1e9f;
        for (auto& v : mesh.vertices) maxY = std::max(maxY, v.pos.y);
        EXPECT_GT(maxY, rig->look.height * 0.4f) << k;
        EXPECT_LT(maxY, rig->look.height * 1.6f) << k;
    }
}

// The camera skips a rig whose reach lies off-screen, so no pose of any kind may paint outside
// it (a hat or a raised weapon would pop in at the screen edge).
TEST(CharacterRigReach, EveryKindInEveryPoseStaysWithinTheCullingReach) {
    using Motion = eng::RigPose::Motion;
    float worst = 0;
    for (int k = 0; k <= static_cast<int>(eng::RigKind::Fairy); ++k) {
        eng::RigLook look = eng::RigLook::For(static_cast<eng::RigKind>(k));
        for (Motion m : {Motion::Idle, Motion::Run, Motion::Attack, Motion::Dead})
            for (int step = 0; step <= 20; ++step)
                for (bool running : {false, true}) {
                    eng::RigPose pose;
                    pose.motion = m;
                    pose.cycle = pose.attack = pose.fall = static_cast<float>(step) / 20.0f;
                    pose.running = running;
                    pose.eyesClosed = step % 2 == 1;
                    pose.time = static_cast<float>(step) * 0.37f;
                    std::vector<eng::DrawVertex> verts;
                    eng::RigPainter painter(verts, 1.0f, look.outlineColor);  // one unit per rig pixel
                    eng::RigArt::Paint(look, pose, painter);
                    ASSERT_FALSE(verts.empty()) << k;
                    for (const auto& v : verts) {
                        float x = std::fabs(v.pos.x * look.bulk) / std::max(1.0f, std::fabs(look.bulk));
                        worst = std::max({worst, x, std::fabs(v.pos.y)});
                        ASSERT_LE(x, eng::CharacterRig::kReachPixels) << "kind " << k << " step " << step;
                        ASSERT_LE(std::fabs(v.pos.y), eng::CharacterRig::kReachPixels) << "kind " << k << " step " << step;
                    }
                }
    }
    // Keep the reach honest too: a far too generous one would draw many rigs for nothing.
    EXPECT_GT(worst, eng::CharacterRig::kReachPixels * 0.6f);
}

// A running character is drawn in a few steps per loop: a field of one kind shares that many
// paintings however its members are out of phase.
TEST_F(CharacterRigTest, ALoopIsDrawnInItsAnimationSteps) {
    rig->SetState(State::Run);
    std::vector<std::vector<float>> seen;
    int frames = static_cast<int>(eng::CharacterRig::kRunLength * 60) * 3;
    for (int f = 0; f < frames; ++f) {
        Frames(1);
        eng::WorldMesh mesh;
        rig->BuildWorldMesh(mesh, 100);
        std::vector<float> xy;
        for (const auto& v : mesh.vertices) xy.insert(xy.end(), {v.pos.x, v.pos.y});
        if (std::find(seen.begin(), seen.end(), xy) == seen.end()) seen.push_back(xy);
    }
    EXPECT_GT(seen.size(), 4u);
    EXPECT_LE(seen.size(), static_cast<size_t>(eng::CharacterRig::kCycleSteps));
}

// Looks said to stand still in time must really draw the same at any time (they share paintings
// whatever the clock says).
TEST(CharacterRigArt, LooksThatDoNotMoveWithTimeDrawTheSameAtAnyTime) {
    using Motion = eng::RigPose::Motion;
    int moving = 0;
    for (int k = 0; k <= static_cast<int>(eng::RigKind::Fairy); ++k) {
        eng::RigLook look = eng::RigLook::For(static_cast<eng::RigKind>(k));
        auto paint = [&](Motion m, float time) {
            eng::RigPose pose;
            pose.motion = m;
            pose.cycle = pose.attack = pose.fall = 0.25f;
            pose.time = time;
            std::vector<eng::DrawVertex> verts;
            eng::RigPainter painter(verts, 1.0f, look.outlineColor);
            eng::RigArt::Paint(look, pose, painter);
            std::vector<float> out;
            for (const auto& v : verts) out.insert(out.end(), {v.pos.x, v.pos.y, v.color.r, v.color.a});
            return out;
        };
        bool differs = false;
        for (Motion m : {Motion::Idle, Motion::Run, Motion::Attack, Motion::Dead})
            differs = differs || paint(m, 0.0f) != paint(m, 0.77f) || paint(m, 0.0f) != paint(m, 5.3f);
        if (eng::RigArt::MovesWithTime(look)) ++moving;
        else EXPECT_FALSE(differs) << "kind " << k << " moves with time";
    }
    EXPECT_GT(moving, 0);
}

TEST_F(CharacterRigTest, AfterImageLeavesFadingCopiesWhileOn) {
    auto* trail = rig->gameObject()->AddComponent<eng::AfterImage>();
    trail->interval = 0.05f;
    trail->fadeTime = 0.3f;
    Frames(12);  // 0.2 s: a copy every 3 frames
    EXPECT_GE(trail->ghostCount(), 4);
    trail->SetOn(false);
    EXPECT_TRUE(trail->ShouldDraw());  // copies still fading
    Frames(30);
    EXPECT_FALSE(trail->ShouldDraw());
}

}  // namespace
