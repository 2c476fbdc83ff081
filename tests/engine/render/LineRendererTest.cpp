/*
 * Checks the triangles a line renderer generates, without drawing them: each test sets points and
 * options on a fresh component and reads back its vertex list. The vertices are not indexed, so a
 * straight piece is two triangles, or 6 vertices, and the expected totals are multiples of that.
 * Closing a loop or repeating a texture adds pieces; a plain corner does not.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineFixture.h"

namespace {

class LineRendererTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        line = eng::GameObject::Create("line")->AddComponent<eng::LineRenderer>();
    }
    std::vector<eng::DrawVertex> Verts() {
        std::vector<eng::DrawVertex> v;
        line->GenerateVertices(v);
        return v;
    }
    eng::LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, StraightPieceHasWidthsAndColoursOfItsEnds) {
    line->SetPositions({{0, 0, 0}, {10, 0, 0}});
    line->startWidth = 2;
    line->endWidth = 1;
    line->startColor = eng::Color::Red();
    line->endColor = eng::Color::White();
    auto v = Verts();
    ASSERT_EQ(v.size(), 6u);
    // The extremes start far beyond any real coordinate, so the first vertex at each end replaces
    // them and max minus min is the width there. The line runs from x 0 to 10, so x 5 tells the
    // two ends apart.
    float minY0 = 1e9f, maxY0 = -1e9f, minY1 = 1e9f, maxY1 = -1e9f;
    for (auto& p : v) {
        if (p.pos.x < 5) {
            minY0 = std::min(minY0, p.pos.y), maxY0 = std::max(maxY0, p.pos.y);
            EXPECT_EQ(p.color, eng::Color::Red());
        } else {
            minY1 = std::min(minY1, p.pos.y), maxY1 = std::max(maxY1, p.pos.y);
            EXPECT_EQ(p.color, eng::Color::White());
        }
    }
    EXPECT_FLOAT_EQ(maxY0 - minY0, 2);
    EXPECT_FLOAT_EQ(maxY1 - minY1, 1);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
    EXPECT_TRUE(Verts().empty());
    line->SetPositionCount(1);
    EXPECT_TRUE(Verts().empty());
    line->SetPositionCount(3);
    EXPECT_EQ(line->positionCount(), 3);
    line->SetPosition(5, {1, 1, 1});  // out of range: ignored
    // Index 5 is past the 3 points: the write above leaves no trace and the read gives the zero
    // vector.
    EXPECT_EQ(line->GetPosition(5), eng::Vec3{});
}

TEST_F(LineRendererTest, CornerKeepsTheWidthAcrossBothPieces) {
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // Half the width is 0.5, so the first piece's lower edge y = -0.5 meets the second piece's
    // right edge x = 4.5 at the outer corner.
    line->SetWidth(1);
    auto v = Verts();
    // Two pieces of 6 and no extra join triangles: both pieces end on the same mitred corner
    // points.
    ASSERT_EQ(v.size(), 12u);
    // The outer corner is mitred at (4.5, -0.5); the inner one at (3.5, 0.5).
    bool outer = false, inner = false;
    for (auto& p : v) {
        if (std::fabs(p.pos.x - 4.5f) < 1e-4f && std::fabs(p.pos.y + 0.5f) < 1e-4f) outer = true;
        if (std::fabs(p.pos.x - 3.5f) < 1e-4f && std::fabs(p.pos.y - 0.5f) < 1e-4f) inner = true;
    }
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
}

TEST_F(LineRendererTest, LocalSpaceFollowsTheObject) {
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 20, 0});
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    // The points run from 0 to 1 in local space, so with the object at x 10 none may lie left of
    // 10; left untransformed they would stay near 0 and 1.
    for (auto& p : Verts()) EXPECT_GE(p.pos.x, 10 - 1e-4f);
}

TEST_F(LineRendererTest, TexturedLineIsCutAtEachRepeatSoCoordinatesStayInRange) {
    line->SetPositions({{0, 0, 0}, {10, 0, 0}});
    line->texture = eng::Texture::White();
    line->textureScale = {2.5f, 1};    // two and a half repeats over the line
    line->textureOffset = {-0.75f, 0};  // scrolled
    auto v = Verts();
    // u runs -0.75 .. 1.75: cut at 0 and 1 into three pieces.
    ASSERT_EQ(v.size(), 18u);
    // To land in 0 .. 1 a piece has to move by whole repeats: the first, with u from -0.75 to 0,
    // becomes 0.25 to 1.
    for (auto& p : v) {
        EXPECT_GE(p.uv.x, -1e-4f);
        EXPECT_LE(p.uv.x, 1 + 1e-4f);
    }
    // The first cut sits where u crosses 0: 0.75 / 2.5 of the way, x = 3.
    bool cutAt3 = false;
    for (auto& p : v)
        if (std::fabs(p.pos.x - 3.0f) < 1e-3f) cutAt3 = true;
    EXPECT_TRUE(cutAt3);
}

TEST_F(LineRendererTest, LoopClosesTheShape) {
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->loop = true;
    // Three points make two open pieces; the way back to the first point is the third, and 3 x 6 =
    // 18.
    EXPECT_EQ(Verts().size(), 18u);
}

}  // namespace
