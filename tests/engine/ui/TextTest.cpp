#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/render/Font.h"
#include "engine/ui/UISystem.h"

namespace {
using eng::Text;

class TextTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        eng::Font* f = eng::Font::Default();
        if (!f || !f->valid()) GTEST_SKIP() << "no font on this machine";
        canvas = MakeCanvas("Canvas");
        text = MakeRect(RectOf(canvas), "Word", {0, 0}, {600, 100})->gameObject()->AddComponent<Text>();
        text->fontSize = 50;
    }
    float WidthOf(const std::string& s) {
        text->SetText(s);
        return text->preferredWidth();
    }
    eng::Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    float a = WidthOf("c");
    float ab = WidthOf("ca");
    float abc = WidthOf("cat");
    EXPECT_GT(a, 0.0f);
    EXPECT_GT(ab, a);
    EXPECT_GT(abc, ab);
    EXPECT_EQ(WidthOf(""), 0.0f);
}

TEST_F(TextTest, ColourTagsTakeNoRoom) {
    float plain = WidthOf("cat");
    EXPECT_NEAR(WidthOf("<color=\"black\">c</color>at"), plain, 0.01f);
    EXPECT_NEAR(WidthOf("<color=\"black\">c</color><color=\"black\">a</color>t"), plain, 0.01f);
    // With rich text off the tags are plain characters.
    text->richText = false;
    EXPECT_GT(WidthOf("<color=\"black\">c</color>at"), plain * 2);
}

TEST_F(TextTest, PreferredWidthIsInCanvasUnitsWhateverTheScreen) {
    float atReference = WidthOf("keystorm");
    eng::Input::SetScreenSize(540, 960);
    Frames(1);
    EXPECT_NEAR(WidthOf("keystorm"), atReference, 0.01f);
    EXPECT_NEAR(WidthOf("keystorm\nab"), atReference, 0.01f);  // the widest line counts
}

TEST_F(TextTest, WordWrapAddsLinesToThePreferredHeight) {
    text->SetText("the quick brown fox jumps over the lazy dog");
    float oneLine = text->preferredHeight();
    text->wordWrap = true;
    eng::RectTransform::Of(text->gameObject())->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 300);
    EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);
}

TEST_F(TextTest, DrawsInsideItsRectAndFadesWithItsAlpha) {
    text->SetText("cat");
    text->alignment = eng::TextAlign::Center;
    text->verticalAlignment = eng::TextVAlign::Middle;
    text->color = eng::Color(1, 1, 1, 0.5f);
    eng::DrawList dl;
    eng::UISystem::BuildDrawList(dl);
    ASSERT_FALSE(dl.vertices.empty());
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& v : dl.vertices) {
        x0 = std::min(x0, v.pos.x);
        x1 = std::max(x1, v.pos.x);
        EXPECT_EQ(v.color.a, eng::Rgba8::From(eng::Color(1, 1, 1, 0.5f)).a);
    }
    // Centred on the screen's middle, about as wide as its preferred width.
    EXPECT_NEAR((x0 + x1) * 0.5f, 540.0f, 6.0f);
    EXPECT_NEAR(x1 - x0, text->preferredWidth(), 8.0f);
}

TEST_F(TextTest, OutlineAndShadowDrawExtraCopiesUnderTheText) {
    text->SetText("cat");
    eng::DrawList plain;
    eng::UISystem::BuildDrawList(plain);
    text->outlineWidth = 2;
    text->shadow = true;
    eng::DrawList decorated;
    eng::UISystem::BuildDrawList(decorated);
    EXPECT_EQ(decorated.vertices.size(), plain.vertices.size() * 10);
    // The real text comes last so it sits on top.
    EXPECT_EQ(decorated.vertices.back().color, plain.vertices.back().color);
}

}  // namespace
