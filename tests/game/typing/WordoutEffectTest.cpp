/*
 * Runs the exit of a finished word, a fade and growth followed by a delayed action, on the world
 * display and on the canvas display. The fixture builds a world target and runs one frame before
 * each test, so that the display has its normal look and sorting order to return to. Exec starts
 * the exit, Kill stops its motion, and Reset or FullAlpha bring the usual look back. Tests advance
 * time with Seconds and Frames and then compare colour, scale, order and the number of action
 * calls.
 */
#include "typing/WordoutEffect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TypingTargets.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"
#include "typing/WordoutEffectUI.h"

namespace {

class WordFadeOutTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be up before the target's objects can be created.
        EngineFixture::SetUp();
        target = test::MakeWorldTarget("t", "", /*order=*/7);
        // This frame lets the display pass its first frame with order 7, the value that FullAlpha
        // and Reset must restore.
        Frames(1);
    }
    // Counts the action's calls and when the first one came.
    std::function<void()> Counter() {
        return [this] {
            // The count goes up with each call but the time is taken at the first, so a repeated
            // call can't hide a late or early one.
            if (calls++ == 0) calledAt = eng::Time::time();
        };
    }
    eng::SortingGroup* Group() const { return target.displayObject->GetComponent<eng::SortingGroup>(); }

    test::WorldTarget target;
    int calls = 0;
    // Negative until the action has run, which no real time can be.
    float calledAt = -1;
};

TEST_F(WordFadeOutTest, TheActionRunsExactlyOnceOneSecondAfterTheExitBegan) {
    const float start = eng::Time::time();
    target.display->Exec(Counter());
    Seconds(0.6);
    // Faded out and grown to twice the size well before the action.
    EXPECT_NEAR(target.text->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(target.displayObject->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(target.displayObject->transform()->localScale().z, 2.0f, 1e-4f);
    EXPECT_EQ(calls, 0);
    Seconds(1.0);
    EXPECT_EQ(calls, 1);
    // Allows one and a half frames at 60 per second, 0.025 s, because the action can run just on a
    // frame.
    EXPECT_NEAR(calledAt - start, 1.0f, 1.5f / 60.0f);
    // Waits well past the end to catch an action that repeats.
    Seconds(2.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(WordFadeOutTest, TheExitStandsStillWhilePlayIsPaused) {
    eng::Time::SetTimeScale(0.0f);
    target.display->Exec(Counter());
    // Frames still run here, but scaled time stands still, so neither the look nor the delay moves
    // on.
    Seconds(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target.text->color.a, 1.0f);
    EXPECT_EQ(target.displayObject->transform()->localScale().x, 1.0f);
    eng::Time::SetTimeScale(1.0f);
    Seconds(1.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(WordFadeOutTest, AHiddenWorldDisplayNeverCallsTheAction) {
    target.go->SetActive(false);  // a parent inactive hides the display too
    target.display->Exec(Counter());
    // Showing the display again doesn't start the exit that was asked for while it was hidden.
    target.go->SetActive(true);
    Seconds(3.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target.text->color.a, 1.0f);
}

TEST_F(WordFadeOutTest, KillFreezesTheLookButTheActionStillComes) {
    target.display->Exec(Counter());
    // A quarter of a second is in the middle of the fade, where a motion that went on would change
    // the values.
    Seconds(0.25);
    target.display->Kill();
    const float alpha = target.text->color.a;
    const float scale = target.displayObject->transform()->localScale().x;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Seconds(0.5);
    EXPECT_EQ(target.text->color.a, alpha);
    EXPECT_EQ(target.displayObject->transform()->localScale().x, scale);
    // Brings the total to 1.25 s, past the one second after which the action is due. Kill stops
    // the motion but not that delay.
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WordFadeOutTest, ResetAfterAnExitShowsTheWordNormallyAgain) {
    // Three different colour parts, so that a Reset which put back plain white would be noticed.
    target.text->color = eng::Color{0.2f, 0.4f, 0.6f, 1.0f};
    target.display->Exec(Counter());
    Seconds(1.1);
    target.display->Reset();
    EXPECT_EQ(target.displayObject->transform()->localScale().y, 1.0f);
    EXPECT_EQ(target.text->color, (eng::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(Group()->sortingOrder, 7);
}

// The exit grows the word by scaling its laid-out glyphs: no frame of it lays the word out at a
// new size, opens a face or rasterises.
TEST_F(WordFadeOutTest, TheGrowingWordIsScaledNotRasterisedAgain) {
    if (!eng::Font::Default(true)->valid()) GTEST_SKIP() << "no font on this machine";
    target.text->text = "growing";
    target.text->fontSize = 0.42f;
    // Measures the drawn word itself, from the leftmost to the rightmost vertex, instead of
    // trusting the scale.
    auto width = [&] {
        eng::WorldMesh mesh;
        target.text->BuildWorldMesh(mesh, 100);
        float x0 = 1e9f, x1 = -1e9f;
        for (const auto& v : mesh.vertices) x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
        return x1 - x0;
    };
    const float before = width();
    // Read after the first width() call, since building the mesh for the first time may itself
    // open a face and rasterise glyphs.
    const size_t glyphs = eng::Font::rasterisedGlyphCount(), faces = eng::Font::openedFaceCount();
    target.display->Exec(Counter());
    float grown = 0;
    // 28 frames are about 0.47 s, enough for the word to pass 1.8 times its width while the exit
    // is still under way.
    for (int f = 0; f < 28; ++f) {
        Frames(1);
        target.text->color.a = 1.0f;  // keep it drawn while it grows
        grown = width();
    }
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), glyphs);
    EXPECT_EQ(eng::Font::openedFaceCount(), faces);
    // The drawn width has to follow the object's scale to within 2% of the starting width.
    EXPECT_NEAR(grown, before * target.displayObject->transform()->localScale().x, before * 0.02f);
    EXPECT_GT(grown, before * 1.8f);
    target.display->Reset();
    // The layout size is held during the exit; unless Reset lets go of it, later font size changes
    // would be laid out at the old one.
    EXPECT_FALSE(target.text->layoutSizeHeld());
}

TEST_F(WordFadeOutTest, HalfAlphaDimsAndFullAlphaRestoresTheFirstFrameOrder) {
    target.text->color = eng::Color{0.2f, 0.4f, 0.6f, 1.0f};
    target.display->HalfAlpha();
    EXPECT_EQ(target.text->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(Group()->sortingOrder, -10);
    // Neither the dimmed nor the first order, so FullAlpha passes just by going back to the stored
    // 7.
    Group()->sortingOrder = 99;
    target.display->FullAlpha();
    EXPECT_EQ(target.text->color, (eng::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(Group()->sortingOrder, 7);
}

TEST_F(WordFadeOutTest, TheWordStatePassesItsDisplayCallsOn) {
    target.word->HalfAlpha();
    EXPECT_EQ(target.text->color.a, 0.5f);
    target.word->NoAlpla();
    EXPECT_EQ(target.text->color.a, 1.0f);
    // Switches the display object and is checked there, not on the object that carries the word
    // state.
    target.word->SetActive(false);
    EXPECT_FALSE(target.displayObject->activeSelf());
    // Must come before Exec, because a hidden display ignores it.
    target.word->SetActive(true);
    target.display->Exec(Counter());
    Seconds(0.25);
    target.word->TweenKill();
    const float alpha = target.text->color.a;
    Seconds(0.25);
    EXPECT_EQ(target.text->color.a, alpha);
}

// ---- the canvas display ---------------------------------------------------------------------------

class CanvasWordFadeOutTest : public test::EngineFixture {};

TEST_F(CanvasWordFadeOutTest, SortsThroughItsCanvasAndFadesOutLikeTheWorldDisplay) {
    auto t = test::MakeMaskTarget("m", /*canvasOrder=*/4);
    Frames(1);
    EXPECT_EQ(t.display->DefaultOrder(), 4);
    t.display->HalfAlpha();
    EXPECT_EQ(t.canvas->sortingOrder, -10);
    EXPECT_EQ(t.wordTextGUI->color.a, 0.5f);
    // Plays the part of 99 in the world test: the stored order 4 must win over the current one.
    t.canvas->sortingOrder = 12;
    t.display->FullAlpha();
    EXPECT_EQ(t.canvas->sortingOrder, 4);
    EXPECT_EQ(t.wordTextGUI->color.a, 1.0f);

    t.display->SetText("moose");
    // The display reports the width its text would like, not that of its rectangle; the next check
    // rules out that both are zero.
    EXPECT_EQ(t.display->Width(), t.wordTextGUI->preferredWidth());
    EXPECT_GT(t.display->Width(), 0.0f);

    int calls = 0;
    t.display->Exec([&] { ++calls; });
    // The fade is over by now but the action is still a tenth of a second away.
    Seconds(0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(t.wordTextGUI->color.a, 0.0f, 1e-4f);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
