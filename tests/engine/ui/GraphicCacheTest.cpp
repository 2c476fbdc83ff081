// Images and texts keep their last drawing while nothing about them changes, and canvases keep
// their whole mesh while nothing in them changes; whatever does change must show on the next
// frame exactly as a drawing built afresh would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

class GraphicCacheTest : public test::UIFixture {
protected:
    void SetUp() override {
        // The base fixture's setup must come first, since the canvas is built in the state it
        // prepares.
        UIFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // Builds the list without running a frame, so a change made just before must be noticed by the
    // drawing itself. Returning by value lets a test hold one drawing while it makes the next.
    static eng::DrawList Draw() {
        eng::DrawList dl;
        eng::UISystem::BuildDrawList(dl);
        return dl;
    }
    // Compares two drawings without tolerance, since a kept one must equal a rebuilt one bit for
    // bit. The fatal assertions leave this function and not the test, so the caller goes on with
    // its next step.
    static void ExpectSame(const eng::DrawList& a, const eng::DrawList& b, const std::string& label) {
        // Must be fatal: the loop below indexes b by a's count.
        ASSERT_EQ(a.commands.size(), b.commands.size()) << label;
        for (size_t i = 0; i < a.commands.size(); ++i) {
            EXPECT_EQ(a.commands[i].kind, b.commands[i].kind) << label;
            EXPECT_EQ(a.commands[i].texture, b.commands[i].texture) << label;
            EXPECT_EQ(a.commands[i].vertexCount, b.commands[i].vertexCount) << label;
        }
        ASSERT_EQ(a.vertices.size(), b.vertices.size()) << label;
        for (size_t i = 0; i < a.vertices.size(); ++i) {
            // Fatal as well, so one wrong drawing reports its first bad vertex and not a line for
            // each one after it.
            ASSERT_EQ(a.vertices[i].pos, b.vertices[i].pos) << label << " vertex " << i;
            ASSERT_EQ(a.vertices[i].uv, b.vertices[i].uv) << label << " vertex " << i;
            ASSERT_EQ(a.vertices[i].color, b.vertices[i].color) << label << " vertex " << i;
        }
    }
    // Set anew for every test, as googletest makes a new fixture object each time.
    eng::Canvas* canvas = nullptr;
};

// One change to the image under test; the label names the step when a comparison fails.
struct ImageStep {
    const char* what;
    std::function<void(eng::Image*)> apply;
};

// One image lives through all the steps and is drawn after each of them. A new image with the same
// settings, which has nothing remembered, then takes its place and must give the same drawing.
TEST_F(GraphicCacheTest, AnImageRedrawsAsAFreshOneWouldAfterEveryChange) {
    // The steps build on one another, so their order matters: the fill amount and origin show
    // because "filled" came before, and the roundness because the shape is already a rounded
    // rectangle.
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
    // Gives the image a drawing to remember before the first step, so that "nothing" compares a
    // reused drawing with a new one.
    Draw();
    for (const ImageStep& st : steps) {
        st.apply(kept);
        eng::DrawList cached = Draw();
        // Switched off so that the new image draws alone; otherwise the list would hold both.
        kept->SetEnabled(false);
        eng::RectTransform* r = kept->rectTransform();
        auto* fresh = MakeRect(RectOf(canvas), "fresh", r->anchoredPosition(), r->sizeDelta())->gameObject()->AddComponent<eng::Image>();
        // Copies what the steps change; size and position already came through MakeRect. A step
        // that touches another property needs its copy here too, or the two drawings differ for
        // the wrong reason.
        fresh->color = kept->color;
        fresh->SetTint(kept->tint());
        fresh->shape = kept->shape;
        fresh->type = kept->type;
        fresh->fillMethod = kept->fillMethod;
        fresh->fillOrigin = kept->fillOrigin;
        fresh->fillClockwise = kept->fillClockwise;
        fresh->SetFillAmount(kept->fillAmount());
        ExpectSame(cached, Draw(), st.what);
        // The whole object goes, not just the image, before the kept one returns. No frame runs in
        // this loop, so the destroyed object must be missing from the very next drawing.
        eng::Destroy(fresh->gameObject());
        kept->SetEnabled(true);
    }
}

struct TextStep {
    const char* what;
    std::function<void(eng::Text*)> apply;
};

// Follows the same scheme as the image test, with the properties that shape and colour glyphs.
TEST_F(GraphicCacheTest, ATextRedrawsAsAFreshOneWouldAfterEveryChange) {
    if (!eng::Font::Default()->valid()) GTEST_SKIP() << "no font on this machine";
    // The changes pile up here too: the outline colour needs the width set before it, the shadow
    // offset needs the shadow, and "narrower" breaks lines differently because "wrap" turned
    // wrapping on.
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
    // The first drawing, made from "storm" at size 50, is what the steps must not leave on the
    // screen.
    Draw();
    for (const TextStep& st : steps) {
        st.apply(kept);
        eng::DrawList cached = Draw();
        kept->SetEnabled(false);
        eng::RectTransform* r = kept->rectTransform();
        auto* fresh = MakeRect(RectOf(canvas), "fresh", r->anchoredPosition(), r->sizeDelta())->gameObject()->AddComponent<eng::Text>();
        // Assigns the text member directly, while the steps go through SetText; both ways must
        // lead to the same drawing.
        fresh->text = kept->text;
        fresh->fontSize = kept->fontSize;
        fresh->color = kept->color;
        fresh->alignment = kept->alignment;
        // No step changes the vertical alignment or the shadow colour. They are copied so that the
        // new text does not depend on the defaults being equal.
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

// A graphic that counts how often its canvas has it draw (a kept canvas does not).
class CountingGraphic : public eng::Graphic {
public:
    // Counts calls since creation, so a test can tell a reused mesh from one that was built again
    // with the same result.
    int populated = 0;
    // Adds one untextured quad of four vertices, its corners going round the rectangle from (x, y)
    // and turned into canvas space. It uses the graphic's colour, so a colour change alters what
    // is drawn.
    void Populate(const eng::UIDrawContext& ctx) override {
        ++populated;
        eng::Rect r = rectTransform()->rect();
        const eng::Vec2 q[4] = {ctx.ToCanvas({r.x, r.y}), ctx.ToCanvas({r.x + r.width, r.y}),
                                ctx.ToCanvas({r.x + r.width, r.y + r.height}), ctx.ToCanvas({r.x, r.y + r.height})};
        ctx.out->AddQuad(q, color, nullptr, {0, 0, 1, 1});
    }
};

// Takes the canvas and not a single graphic, so a step can reach anything in the tree by its path.
struct CanvasStep {
    const char* what;
    std::function<void(eng::Canvas*)> apply;
};

// The path must exist when the step runs, because the result is used unchecked. Inactive objects
// have to be found as well: "activated" looks up Plate/Word while it is switched off.
eng::GameObject* Named(eng::Canvas* c, const std::string& path) { return c->transform()->Find(path)->gameObject(); }
template <class T>
T* On(eng::Canvas* c, const std::string& path) {
    // Disabled components count too, since "graphic on" fetches the image that the step before it
    // switched off.
    return Named(c, path)->GetComponent<T>();
}

// Compares the canvas with itself: the drawing after a change against one made once the canvas has
// dropped its mesh. This covers the tree as a whole, including structure, groups and scale,
// without building a second copy of it.
TEST_F(GraphicCacheTest, AKeptCanvasShowsEveryChangeOnTheNextFrame) {
    // Plate (image) > Word (text) > Cover (image), and a Gauge holding a Fill (filled image).
    auto* plate = MakeRect(RectOf(canvas), "Plate", {0, 200}, {400, 120});
    plate->gameObject()->AddComponent<eng::Image>()->color = eng::Color(0.3f, 0.3f, 0.3f, 1);
    auto* word = MakeRect(plate, "Word", {0, 0}, {400, 120})->gameObject()->AddComponent<eng::Text>();
    word->SetText("storm");
    word->fontSize = 50;
    word->outlineWidth = 2;
    MakeRect(RectOf(word), "Cover", {-50, 0}, {60, 60})->gameObject()->AddComponent<eng::Image>();
    auto* gauge = MakeRect(RectOf(canvas), "Gauge", {0, -200}, {300, 30});
    auto* fill = MakeRect(gauge, "Fill", {0, 0}, {300, 30})->gameObject()->AddComponent<eng::Image>();
    // Filled from the start, so the later "fill amount" step changes the quad's shape and not just
    // a stored number.
    fill->type = eng::Image::Type::Filled;
    fill->SetFillAmount(0.5f);

    // Later steps rely on earlier ones: Mark is added, then reordered, then destroyed, and Plate
    // gets its group before the alpha changes. Moving Plate out comes last, as its path no longer
    // resolves from the canvas afterwards.
    const std::vector<CanvasStep> steps = {
        {"nothing", [](eng::Canvas*) {}},
        {"image colour", [](eng::Canvas* c) { On<eng::Image>(c, "Plate")->color = eng::Color(0.9f, 0.1f, 0.1f, 1); }},
        {"text", [](eng::Canvas* c) { On<eng::Text>(c, "Plate/Word")->text = "<color=\"black\">st</color>orm"; }},
        {"text colour", [](eng::Canvas* c) { On<eng::Text>(c, "Plate/Word")->color = eng::Color(1, 1, 0, 0.5f); }},
        {"outline", [](eng::Canvas* c) { On<eng::Text>(c, "Plate/Word")->outlineColor = eng::Color(0, 0, 1, 1); }},
        {"fill amount", [](eng::Canvas* c) { On<eng::Image>(c, "Gauge/Fill")->SetFillAmount(0.8f); }},
        {"tint", [](eng::Canvas* c) { On<eng::Image>(c, "Plate")->SetTint(eng::Color(1, 1, 1, 0.4f)); }},
        {"moved", [](eng::Canvas* c) { RectOf(On<eng::Image>(c, "Gauge/Fill"))->SetAnchoredPosition({30, 10}); }},
        {"parent moved", [](eng::Canvas* c) { RectOf(Named(c, "Plate")->transform())->SetAnchoredPosition({-60, 260}); }},
        {"turned", [](eng::Canvas* c) { Named(c, "Gauge")->transform()->SetLocalEulerAngles({0, 0, 30}); }},
        {"scaled", [](eng::Canvas* c) { Named(c, "Plate/Word")->transform()->SetLocalScale({1.5f, 1.5f, 1}); }},
        {"resized", [](eng::Canvas* c) { RectOf(Named(c, "Plate/Word/Cover")->transform())->SetSizeDelta({90, 40}); }},
        // The canvas's scale on the screen: a little keeps the text's raster size, half does not.
        {"screen a little smaller", [](eng::Canvas*) { eng::Input::SetScreenSize(1070, 1902); }},
        {"screen half the size", [](eng::Canvas*) { eng::Input::SetScreenSize(540, 960); }},
        {"screen back", [](eng::Canvas*) { eng::Input::SetScreenSize(1080, 1920); }},
        {"deactivated", [](eng::Canvas* c) { Named(c, "Plate/Word")->SetActive(false); }},
        {"activated", [](eng::Canvas* c) { Named(c, "Plate/Word")->SetActive(true); }},
        {"graphic off", [](eng::Canvas* c) { On<eng::Image>(c, "Plate")->SetEnabled(false); }},
        {"graphic on", [](eng::Canvas* c) { On<eng::Image>(c, "Plate")->SetEnabled(true); }},
        {"child added", [](eng::Canvas* c) { MakeRect(RectOf(Named(c, "Gauge")->transform()), "Mark", {100, 0}, {10, 40})->gameObject()->AddComponent<eng::Image>(); }},
        {"graphic added", [](eng::Canvas* c) { Named(c, "Gauge")->AddComponent<eng::Image>()->color = eng::Color(0, 1, 0, 1); }},
        {"reordered", [](eng::Canvas* c) { Named(c, "Gauge/Mark")->transform()->SetAsFirstSibling(); }},
        {"destroyed", [](eng::Canvas* c) { eng::Destroy(Named(c, "Gauge/Mark")); }},
        {"group added", [](eng::Canvas* c) { Named(c, "Plate")->AddComponent<eng::CanvasGroup>()->alpha = 0.5f; }},
        {"group alpha", [](eng::Canvas* c) { On<eng::CanvasGroup>(c, "Plate")->alpha = 0.25f; }},
        {"group off", [](eng::Canvas* c) { On<eng::CanvasGroup>(c, "Plate")->SetEnabled(false); }},
        {"nested canvas off", [](eng::Canvas* c) {
             // Added and switched off between two drawings, so Gauge's graphics must still be
             // drawn by the outer canvas.
             Named(c, "Gauge")->AddComponent<eng::Canvas>();
             On<eng::Canvas>(c, "Gauge")->SetEnabled(false);
         }},
        {"moved out", [](eng::Canvas* c) { Named(c, "Plate")->transform()->SetParent(nullptr); }},
    };
    Draw();
    for (const CanvasStep& st : steps) {
        st.apply(canvas);
        // Drawn before any frame runs, so even a new screen size must reach the mesh through the
        // drawing alone.
        eng::DrawList kept = Draw();
        // The same frame built afresh: the canvas forgets its mesh.
        canvas->ContentChanged();
        // Both drawings are made before the frame below, so nothing but the dropped mesh can set
        // them apart.
        ExpectSame(kept, Draw(), st.what);
        Frames(1);  // the end of the frame frees what was destroyed
    }
}

TEST_F(GraphicCacheTest, AnUnchangedCanvasDoesNotHaveItsGraphicsDrawAgain) {
    auto* g = MakeRect(RectOf(canvas), "Counted", {0, 0}, {100, 100})->gameObject()->AddComponent<CountingGraphic>();
    Draw();
    Draw();
    // The third drawing of an unchanged canvas must still deliver the quad, though Populate ran
    // just once.
    eng::DrawList last = Draw();
    EXPECT_EQ(g->populated, 1);
    EXPECT_EQ(last.vertices.size(), 4u);
    // Written straight to the member with no call to announce it, so the canvas has to find the
    // difference when it draws.
    g->color = eng::Color(0, 0, 1, 1);
    Draw();
    // Exactly one more call: the change causes a single rebuild.
    EXPECT_EQ(g->populated, 2);
}

TEST_F(GraphicCacheTest, AWorldCanvasOutOfViewDrawsNothingAndReturnsWhenBack) {
    // The canvas is not given this camera through SetWorldCamera, so it has to find it by itself.
    eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<eng::Camera>()->orthographicSize = 5;  // 192 px a unit
    camGo->transform()->SetPosition({0, 0, -10});
    eng::GameObject* enemy = eng::GameObject::Create("Enemy");
    auto* world = eng::GameObject::CreateWith<eng::RectTransform>("Gauge")->AddComponent<eng::Canvas>();
    world->renderMode = eng::RenderMode::WorldSpace;
    eng::RectTransform* crt = RectOf(world);
    crt->SetParent(enemy->transform(), false);
    crt->SetSizeDelta({100, 20});
    // Makes the gauge 1 unit wide and 0.2 high, so it reaches half a unit to either side of the
    // enemy.
    crt->SetLocalScale({0.01f, 0.01f, 1});
    MakeRect(crt, "Bar", {0, 0}, {100, 20})->gameObject()->AddComponent<eng::Image>();
    canvas->SetEnabled(false);  // only the world canvas draws

    // In the middle of the view the bar is a single quad.
    EXPECT_EQ(Draw().vertices.size(), 4u);
    // The screen is 5.6 units wide and the gauge one unit: at 2.5 it sticks out of the right edge.
    enemy->transform()->SetPosition({2.5f, 0, 0});
    // The gauge spans 2.0 to 3.0 while the view ends at 1080/192/2 = 2.8125. A partly visible
    // canvas is drawn whole, so all four vertices remain.
    eng::DrawList edge = Draw();
    ASSERT_EQ(edge.vertices.size(), 4u);
    // The first vertex is on the left edge, 2.5 - 0.5 = 2 units from the centre, which is 924 px.
    EXPECT_NEAR(edge.vertices[0].pos.x, 540 + 2.0f * 192, 0.01f);
    // Now it spans 2.9 to 3.9, wholly past the right edge at 2.8125.
    enemy->transform()->SetPosition({3.4f, 0, 0});
    EXPECT_TRUE(Draw().vertices.empty());
    // The same check downwards: the gauge lies around y -6, below the view's bottom edge at -5.
    enemy->transform()->SetPosition({0, -6, 0});
    EXPECT_TRUE(Draw().vertices.empty());
    // Out of view the canvas still follows its changes.
    On<eng::Image>(world, "Bar")->color = eng::Color(1, 0, 0, 1);
    // This drawing gives no output but may still take note of the colour change. If it did so
    // without refreshing the mesh, the old colour would come back with the canvas.
    Draw();
    enemy->transform()->SetPosition({0, 0, 0});
    eng::DrawList back = Draw();
    ASSERT_EQ(back.vertices.size(), 4u);
    EXPECT_EQ(back.vertices[0].color, eng::Rgba8::From(eng::Color(1, 0, 0, 1)));
}

TEST_F(GraphicCacheTest, TapsFindAControlWhereItIsNowNotWhereItWasDrawn) {
    int clicks = 0;
    eng::Button* b = MakeButton(RectOf(canvas), "Button", {-300, 0}, {200, 100}, &clicks);
    Draw();
    // Moved after the drawing and not redrawn, so the kept mesh still shows the button around x
    // 240.
    RectOf(b)->SetAnchoredPosition({300, 0});
    // The button is 200 px wide and now covers x 740 to 940. Picking must use the current
    // rectangle, so 840 hits and the old centre at 240 finds nothing.
    EXPECT_EQ(eng::UISystem::SelectableAt({540 + 300, 960}), b);
    EXPECT_EQ(eng::UISystem::SelectableAt({540 - 300, 960}), nullptr);
    Draw();
    // Redrawing must not change the answer.
    EXPECT_EQ(eng::UISystem::SelectableAt({540 + 300, 960}), b);
}

}  // namespace
