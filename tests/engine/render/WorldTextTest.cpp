/*
 * Checks the measured width of world text and the mesh it builds. The tests set fields on one
 * component that the fixture makes anew each time, then read preferredWidth or call BuildWorldMesh
 * and look at vertex positions and colours. The mesh holds six vertices per quad, in drawing
 * order, so the colour tests find a letter by its vertex index.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"
#include "support/VertexBounds.h"

namespace {

class WorldTextTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // GTEST_SKIP returns from SetUp, so text stays null here; gtest then leaves out the test
        // body, which would dereference it.
        if (!eng::Font::Default(true)->valid()) GTEST_SKIP() << "no DejaVu Sans font on this machine";
        text = eng::GameObject::Create("word")->AddComponent<eng::WorldText>();
        text->fontSize = 0.5f;
    }
    eng::WorldText* text = nullptr;
};

TEST_F(WorldTextTest, PreferredWidthIsInWorldUnitsAndGrowsWithText) {
    text->text = "ab";
    float two = text->preferredWidth();
    text->text = "abcd";
    float four = text->preferredWidth();
    EXPECT_GT(two, 0.2f);
    EXPECT_GT(four, two * 1.6f);
    text->text = "<color=\"black\">ab</color>cd";
    // The tags add no width, so the tagged word measures the same as plain abcd.
    EXPECT_NEAR(text->preferredWidth(), four, 0.02f);
    text->fontSize = 1.0f;
    EXPECT_NEAR(text->preferredWidth(), four * 2, 0.05f);
}

TEST_F(WorldTextTest, TypedPartKeepsItsTagColourAndFadesWithTheText) {
    text->text = "<color=\"black\">ab</color>cd";
    text->color = eng::Color(1, 1, 0, 0.5f);
    eng::WorldMesh mesh;
    text->BuildWorldMesh(mesh, 100);
    mesh.Close();
    ASSERT_EQ(mesh.vertices.size(), 4u * 6u);
    // Glyphs in order: a, b black at half alpha; c, d yellow at half alpha.
    EXPECT_EQ(mesh.vertices[0].color, eng::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.vertices[23].color, eng::Color(1, 1, 0, 0.5f));
}

TEST_F(WorldTextTest, CentredOnItsObjectAndScaledByIt) {
    text->text = "centre";
    text->transform()->SetPosition({2, 3, 0});
    text->transform()->SetLocalScale({2, 2, 2});
    eng::WorldMesh mesh;
    text->BuildWorldMesh(mesh, 100);
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : mesh.vertices) minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
    EXPECT_NEAR((minX + maxX) / 2, 2, 0.05f);
    // The object's scale of 2 doubles the drawn width, while preferredWidth leaves that scale out.
    EXPECT_NEAR(maxX - minX, text->preferredWidth() * 2, 0.1f);
}

TEST_F(WorldTextTest, OutlineGoesUnderEveryLetterInOneMeshAndFadesWithTheText) {
    text->text = "<color=\"black\">o</color>o";
    text->color = eng::Color(1, 1, 0, 0.5f);
    text->outlineWidth = 0.05f;
    text->outlineColor = eng::Color(0.1f, 0.2f, 0.3f, 1);
    eng::WorldMesh mesh;
    text->BuildWorldMesh(mesh, 100);
    mesh.Close();
    // Two outline quads first (tags do not colour them), then the two letters.
    ASSERT_EQ(mesh.vertices.size(), 4u * 6u);
    // The outline's own alpha of 1 is multiplied by the text's 0.5.
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(mesh.vertices[i].color, eng::Color(0.1f, 0.2f, 0.3f, 0.5f)) << i;
    EXPECT_EQ(mesh.vertices[12].color, eng::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.vertices[18].color, eng::Color(1, 1, 0, 0.5f));
    // Each outline surrounds its letter evenly, by about the outline's width.
    auto box = [&](size_t first) { return test::BoxOf(mesh.vertices, first, 6); };
    for (size_t letter = 0; letter < 2; ++letter) {
        // Outlines fill vertices 0 to 11 and letters 12 to 23, so the second pair is 6 to 11
        // against 18 to 23.
        eng::Rect edge = box(letter * 6), fill = box(12 + letter * 6);
        EXPECT_NEAR(edge.x + edge.width / 2, fill.x + fill.width / 2, 0.006f) << letter;
        EXPECT_NEAR(edge.y + edge.height / 2, fill.y + fill.height / 2, 0.006f) << letter;
        // The outline sticks out on both sides, so its quad is about 2 * 0.05 = 0.1 wider than the
        // letter.
        EXPECT_NEAR(edge.width - fill.width, 2 * text->outlineWidth, 0.03f) << letter;
    }
    // The same word again builds nothing new in the atlas.
    size_t glyphs = eng::Font::rasterisedGlyphCount();
    mesh.Clear();
    text->BuildWorldMesh(mesh, 100);
    EXPECT_EQ(eng::Font::rasterisedGlyphCount(), glyphs);
}

TEST_F(WorldTextTest, EmptyOrInvisibleTextDrawsNothing) {
    // SetUp leaves the string unset, so the first build covers empty text.
    eng::WorldMesh mesh;
    text->BuildWorldMesh(mesh, 100);
    EXPECT_TRUE(mesh.vertices.empty());
    text->text = "x";
    text->color.a = 0;
    text->BuildWorldMesh(mesh, 100);
    EXPECT_TRUE(mesh.vertices.empty());
}

}  // namespace
