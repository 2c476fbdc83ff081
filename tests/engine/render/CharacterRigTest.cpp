/*
 * Drives a character rig through its states, blinking, facing and mesh building, with frames of
 * 1/60 s. State changes go through the rig or its animator and are read back after frames have
 * run. What is drawn is judged by the vertices BuildWorldMesh hands out, which is why the fixture
 * gives the rig a drawing first. The last test adds an AfterImage to the same object and follows
 * its copies until they have faded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AfterImage.h"
#include "engine/render/CharacterRig.h"
#include "support/EngineFixture.h"
#include "support/TestRigDrawing.h"

namespace {

using State = eng::CharacterRig::State;

class CharacterRigTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = eng::GameObject::Create("enemy")->AddComponent<eng::CharacterRig>();
        rig->SetDrawing(test::Drawing());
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
    // Whole frames of the attack, plus one to get past its end after the cast has cut off any
    // fraction. Idle, not the earlier Run, must then show.
    Frames(static_cast<int>(eng::CharacterRig::kAttackLength * 60) + 1);
    EXPECT_EQ(rig->state(), State::Idle);
}

TEST_F(CharacterRigTest, StateSetInsideATemplateBuildAppliesWhenTheRigWakes) {
    eng::CharacterRig* built = nullptr;
    {
        eng::BuildScope scope;
        built = eng::GameObject::Create("built")->AddComponent<eng::CharacterRig>();
        // Inside the scope the rig has not woken and has no animator, so it must remember the
        // state itself and apply it once the scope closes.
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
    // Sixty frames with scaled time stopped must not use up any of the blink.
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
    // Zero counts as facing right: the sign turns positive and the size of 1.5 is kept.
    rig->Face(0);
    EXPECT_FLOAT_EQ(rig->transform()->localScale().x, 1.5f);
    eng::WorldMesh right, left;
    rig->BuildWorldMesh(right, 100);
    rig->Face(-1);
    rig->BuildWorldMesh(left, 100);
    ASSERT_EQ(right.vertices.size(), left.vertices.size());
    // No frame runs between the two builds, so the pose is the same and vertices match by index.
    // The rig stands at x = 0, so mirroring just negates x.
    EXPECT_FLOAT_EQ(left.vertices[5].pos.x, -right.vertices[5].pos.x);
}

TEST_F(CharacterRigTest, DrawsItsDrawingAtItsHeightAndNothingWithout) {
    for (float h : {0.5f, 1.0f, 2.0f}) {
        rig->SetDrawing(test::Drawing(h));
        eng::WorldMesh mesh;
        rig->BuildWorldMesh(mesh, 100);
        ASSERT_FALSE(mesh.vertices.empty()) << h;
        float maxY = -1e9f;
        for (auto& v : mesh.vertices) maxY = std::max(maxY, v.pos.y);
        // The tolerance grows with h, so all three heights are held to the same relative
        // precision.
        EXPECT_NEAR(maxY, h * 19.0f / eng::RigDrawing::kPixelsTall, 0.05f * h) << h;
    }
    rig->SetDrawing(nullptr);
    eng::WorldMesh none;
    rig->BuildWorldMesh(none, 100);
    EXPECT_TRUE(none.vertices.empty());
    eng::Rect r;
    eng::Mat4 m;
    EXPECT_FALSE(rig->GetWorldBounds(r, m));
}

// Two drawings that paint alike are still two looks: a painting remembered for one is never
// handed to the other.
TEST_F(CharacterRigTest, DrawingsNeverShareAPainting) {
    EXPECT_NE(test::Drawing()->id(), test::Drawing()->id());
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
        // Positions are compared exactly. Frames within one animation step give identical numbers
        // and add nothing to seen, while a pose that moved smoothly would add a new entry nearly
        // every frame.
        std::vector<float> xy;
        for (const auto& v : mesh.vertices) xy.insert(xy.end(), {v.pos.x, v.pos.y});
        if (std::find(seen.begin(), seen.end(), xy) == seen.end()) seen.push_back(xy);
    }
    // The lower bound catches a rig that hardly moves, the upper one a rig that is not held to its
    // steps.
    EXPECT_GT(seen.size(), 4u);
    EXPECT_LE(seen.size(), static_cast<size_t>(eng::CharacterRig::kCycleSteps));
}

TEST_F(CharacterRigTest, AfterImageLeavesFadingCopiesWhileOn) {
    auto* trail = rig->gameObject()->AddComponent<eng::AfterImage>();
    trail->interval = 0.05f;
    trail->fadeTime = 0.3f;
    Frames(12);  // 0.2 s: a copy every 3 frames
    // The first copy lasts 0.3 s, or 18 frames, so none has faded after 12.
    EXPECT_GE(trail->ghostCount(), 4);
    trail->SetOn(false);
    EXPECT_TRUE(trail->ShouldDraw());  // copies still fading
    // 30 frames are 0.5 s, longer than the fade, so even the youngest copy is gone.
    Frames(30);
    EXPECT_FALSE(trail->ShouldDraw());
}

}  // namespace
