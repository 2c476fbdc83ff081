// Images and texts keep their last drawing while nothing about them changes; whatever does
// change must show exactly as a graphic built afresh with the same settings would draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

class GraphicCacheTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    static eng::DrawList Draw() {
        eng::DrawList dl;
        eng::UISystem::BuildDrawList(dl);
        return dl;
    }
    static void ExpectSame(const eng::DrawList& a, const eng::DrawList& b, const std::string& label) {
        ASSERT_EQ(a.commands.size(), b.commands.size()) << label;
        for (size_t i = 0; i < a.commands.size(); ++i) {
            EXPECT_EQ(a.commands[i].kind, b.commands[i].kind) << label;
            EXPECT_EQ(a.commands[i].texture, b.commands[i].texture) << label;
            EXPECT_EQ(a.commands[i].vertexCount, b.commands[i].vertexCount) << label;
        }
        ASSERT_EQ(a.vertices.size(), b.vertices.size()) << label;
        for (size_t i = 0; i < a.vertices.size(); ++i) {
            ASSERT_EQ(a.vertices[i].pos, b.vertices[i].pos) << label << " vertex " << i;
            ASSERT_EQ(a.vertices[i].uv, b.vertices[i].uv) << label << " vertex " << i;
            ASSERT_EQ(a.vertices[i].color, b.vertices[i].color) << label << " vertex " << i;
        }
    }
    eng::Canvas* canvas = nullptr;
};

struct ImageStep {
    const char* what;
    std::function<void(eng::Image*)> apply;
};

TEST_F(GraphicCacheTest, AnImageRedrawsAsAFreshOneWouldAfterEveryChange) {
    const std::vector<ImageStep> steps = {
        {"nothing", [](eng::Image*) {}},
        {"colour", [](eng::Image* i) { i->color = eng::Color(0.2f, 0.4f, 0.9f, 0.7f); }},
        {"size", [](eng::Image* i) { i->rectTransform()->SetSizeDelta({300, 40}); }},
        {"position", [](eng::Image* i) { i->rectTransform()->SetAnchoredPosition({-120, 75}); }},
        {"tint", [](eng::Image* i) { i->SetTint(eng::Color(1, 1, 1, 0.5f)); }},
        {"filled", [](eng::Image* i) { i->type = eng::Image::Type::Filled; i->SetFillAmount(0.3f); }},
        {"fill amount", [](eng::Image* i) { i->SetFillAmount(0.8f); }},
        {"fill origin", [](eng::Image* i) { i->fillOrigin = 1; }},
        {"radial", [](eng::Image* i) { i->fillMethod = eng::Image::FillMethod::Radial360; }},
        {"counter-clockwise", [](eng::Image* i) { i->fillClockwise = false; }},
        {"rounded", [](eng::Image* i) { i->shape = eng::Shape{eng::ShapeKind::RoundedRect}; }},
        {"roundness", [](eng::Image* i) { i->shape.roundness = 0.5f; }},
        {"full again", [](eng::Image* i) { i->SetFillAmount(1); }},
        {"simple circle", [](eng::Image* i) { i->type = eng::Image::Type::Simple; i->shape = eng::Shape{eng::ShapeKind::Circle}; }},
    };
    auto* kept = MakeRect(RectOf(canvas), "kept", {0, 0}, {200, 60})->gameObject()->AddComponent<eng::Image>();
    Draw();
    for (const ImageStep& st : steps) {
        st.apply(kept);
        eng::DrawList cached = Draw();
        kept->SetEnabled(false);
        eng::RectTransform* r = kept->rectTransform();
        auto* fresh = MakeRect(RectOf(canvas), "fresh", r->anchoredPosition(), r->sizeDelta())->gameObject()->AddComponent<eng::Image>();
        fresh->color = kept->color;
        fresh->SetTint(kept->tint());
        fresh->shape = kept->shape;
        fresh->type = kept->type;
        fresh->fillMethod = kept->fillMethod;
        fresh->fillOrigin = kept->fillOrigin;
        fresh->fillClockwise = kept->fillClockwise;
        fresh->SetFillAmount(kept->fillAmount());
        ExpectSame(cached, Draw(), st.what);
        eng::Destroy(fresh->gameObject());
        kept->SetEnabled(true);
    }
}

struct TextStep {
    const char* what;
    std::function<void(eng::Text*)> apply;
};

TEST_F(GraphicCacheTest, ATextRedrawsAsAFreshOneWouldAfterEveryChange) {
    if (!eng::Font::Default()->valid()) GTEST_SKIP() << "no font on this machine";
    const std::vector<TextStep> steps = {
        {"nothing", [](eng::Text*) {}},
        {"text", [](eng::Text* t) { t->SetText("<color=\"black\">ty</color>ping"); }},
        {"colour", [](eng::Text* t) { t->color = eng::Color(1, 0.8f, 0.2f, 1); }},
        {"fade", [](eng::Text* t) { t->color.a = 0.4f; }},
        {"size", [](eng::Text* t) { t->fontSize = 64; }},
        {"alignment", [](eng::Text* t) { t->alignment = eng::TextAlign::Right; }},
        {"outline", [](eng::Text* t) { t->outlineWidth = 3; }},
        {"outline colour", [](eng::Text* t) { t->outlineColor = eng::Color(0, 0, 1, 1); }},
        {"shadow", [](eng::Text* t) { t->shadow = true; }},
        {"shadow offset", [](eng::Text* t) { t->shadowOffset = {4, -6}; }},
        {"wrap", [](eng::Text* t) { t->SetText("a longer line that wraps"); t->wordWrap = true; }},
        {"narrower", [](eng::Text* t) { t->rectTransform()->SetSizeDelta({150, 100}); }},
        {"moved", [](eng::Text* t) { t->rectTransform()->SetAnchoredPosition({40, -300}); }},
    };
    auto* kept = MakeRect(RectOf(canvas), "kept", {0, 0}, {600, 100})->gameObject()->AddComponent<eng::Text>();
    kept->SetText("storm");
    kept->fontSize = 50;
    Draw();
    for (const TextStep& st : steps) {
        st.apply(kept);
        eng::DrawList cached = Draw();
        kept->SetEnabled(false);
        eng::RectTransform* r = kept->rectTransform();
        auto* fresh = MakeRect(RectOf(canvas), "fresh", r->anchoredPosition(), r->sizeDelta())->gameObject()->AddComponent<eng::Text>();
        fresh->text = kept->text;
        fresh->fontSize = kept->fontSize;
        fresh->color = kept->color;
        fresh->alignment = kept->alignment;
        fresh->verticalAlignment = kept->verticalAlignment;
        fresh->wordWrap = kept->wordWrap;
        fresh->outlineWidth = kept->outlineWidth;
        fresh->outlineColor = kept->outlineColor;
        fresh->shadow = kept->shadow;
        fresh->shadowOffset = kept->shadowOffset;
        fresh->shadowColor = kept->shadowColor;
        ExpectSame(cached, Draw(), st.what);
        eng::Destroy(fresh->gameObject());
        kept->SetEnabled(true);
    }
}

}  // namespace
