/*
 * Checks which renderers reach the frame's draw order, and that what a renderer draws directly
 * equals the geometry of its world mesh. The culling tests place sprites, rigs and words around
 * the edges of the view, build a frame and look each one up in the last draw order, so a frame has
 * to be built between a change and the lookup that judges it. The draw path tests go round the
 * frame: they render one object into a list of their own, submit its world mesh to a second list
 * and compare the two. Culling is a static switch, which the fixture turns on again after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"
#include "support/TestRigDrawing.h"

namespace {

// A portrait screen under the default camera: 192 pixels per unit, so the view reaches
// 2.8125 units left and right of the centre and 5 up and down.
class CullingTest : public test::EngineFixture {
protected:
    // The screen size and the camera together fix the edges that the placed boxes are measured
    // against: 1920 pixels at 192 per unit are 10 units, and 1080 are 5.625.
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
        auto* cam = eng::GameObject::Create("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>();
    }
    void TearDown() override {
        // Restored here rather than at the end of a test, so a test that switches culling off
        // cannot change the ones that run after it, however it ends.
        eng::RenderSystem::SetCulling(true);
        EngineFixture::TearDown();
    }
    // Answers for the last frame built, not for the scene as it stands now, and compares by
    // address.
    static bool Drawn(const eng::Renderer* r) {
        const auto& order = eng::RenderSystem::lastDrawOrder();
        return std::find(order.begin(), order.end(), r) != order.end();
    }
};

// One sprite's placement and the expected answer. The angle goes on the sprite itself and the
// scale on its parent, so both local and inherited transforms have to reach the box.
struct PlacedBox {
    const char* what;
    eng::Vec3 pos;
    float angle;   // degrees about z
    float scale;   // on a parent
    bool drawn;
};
// The sprites are one unit wide, so half a unit reaches towards the centre. At x 3.2 the near edge
// is 2.7, inside 2.8125; at 3.4 it is 2.9, outside. Turned by 45 degrees the reach is about 0.707,
// so 3.45 comes in to 2.74, where unturned it would stop at 2.95. Tripled by the parent the reach
// is 1.5, and 4.2 comes in to 2.7.
const PlacedBox kBoxes[] = {
    {"centre", {0, 0, 0}, 0, 1, true},
    {"overlapping the right edge", {3.2f, 0, 0}, 0, 1, true},
    {"just past the right edge", {3.4f, 0, 0}, 0, 1, false},
    {"overlapping the top edge", {0, 5.45f, 0}, 0, 1, true},
    {"far away", {50, -50, 0}, 0, 1, false},
    {"turned so a corner reaches in", {3.45f, 0, 0}, 45, 1, true},
    {"grown by its parent so it reaches in", {4.2f, 0, 0}, 0, 3, true},
};

TEST_F(CullingTest, SpritesWhollyOffScreenAreSkippedAndAnyThatReachInAreDrawn) {
    std::vector<eng::SpriteRenderer*> sprites;
    for (const PlacedBox& b : kBoxes) {
        auto* parent = eng::GameObject::Create("parent");
        parent->transform()->SetLocalScale({b.scale, b.scale, 1});
        auto* go = eng::GameObject::Create(b.what);
        go->transform()->SetParent(parent->transform(), false);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->size = {1, 1};
        // Moving the parent carries the sprite along, since it sits at the parent's origin; its
        // own position is never set.
        parent->transform()->SetPosition(b.pos);
        go->transform()->SetLocalEulerAngles({0, 0, b.angle});
        sprites.push_back(sr);
    }
    eng::RenderSystem::BuildFrame();
    // Sprites were pushed in table order, so one index serves both.
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(Drawn(sprites[i]), kBoxes[i].drawn) << kBoxes[i].what;

    // Without culling everything is drawn, off-screen or not.
    eng::RenderSystem::SetCulling(false);
    // The draw order still holds the culled frame until another is built.
    eng::RenderSystem::BuildFrame();
    for (auto* sr : sprites) EXPECT_TRUE(Drawn(sr)) << sr->name();
}

TEST_F(CullingTest, RigsAreKeptWhileTheirReachTouchesTheView) {
    // A rig one unit tall reaches 40 of its 24 pixels (about 1.67 units) from its feet.
    auto* near = eng::GameObject::Create("near")->AddComponent<eng::CharacterRig>();
    near->SetDrawing(test::Drawing());
    near->transform()->SetPosition({4.4f, 0, 0});
    auto* far = eng::GameObject::Create("far")->AddComponent<eng::CharacterRig>();
    far->SetDrawing(test::Drawing());
    far->transform()->SetPosition({4.6f, 0, 0});
    auto* tall = eng::GameObject::Create("tall")->AddComponent<eng::CharacterRig>();
    tall->SetDrawing(test::Drawing(2.0f));
    tall->transform()->SetPosition({6.0f, 0, 0});
    eng::RenderSystem::BuildFrame();
    EXPECT_TRUE(Drawn(near));
    EXPECT_FALSE(Drawn(far));
    EXPECT_TRUE(Drawn(tall));
}

TEST_F(CullingTest, AnOffScreenWordIsMeasuredAsIfItWereShown) {
    if (!eng::Font::Default(true)->valid()) GTEST_SKIP() << "no font on this machine";
    auto make = [](const char* name, eng::Vec3 pos) {
        auto* t = eng::GameObject::Create(name)->AddComponent<eng::WorldText>();
        t->fontSize = 0.37f;
        t->text = "keyboard";
        t->transform()->SetPosition(pos);
        return t;
    };
    auto* shown = make("shown", {0, 0, 0});
    auto* hidden = make("hidden", {40, 0, 0});
    Frames(1);
    // Culled before sorting, like any renderer whose bounds lie off-screen.
    EXPECT_TRUE(Drawn(shown));
    EXPECT_FALSE(Drawn(hidden));
    // The off-screen word lays out at the size it would show at, so a plate sized from it fits.
    EXPECT_FLOAT_EQ(hidden->preferredWidth(), shown->preferredWidth());
    // Despite the name, this counts the vertices of the shown word alone, because the other one
    // was culled. Both words have the same text and size, so bringing the second into view must
    // exactly double it.
    size_t both = eng::DrawList::Frame().vertices.size();
    hidden->transform()->SetPosition({0, 1, 0});
    Frames(1);
    EXPECT_EQ(eng::DrawList::Frame().vertices.size(), both * 2);
    EXPECT_TRUE(Drawn(hidden));
}

// A renderer's fast drawing must put exactly what its world mesh holds on the screen (after-images
// copy the world mesh), also after the things it remembers between frames have changed.
class DrawPathTest : public CullingTest {
protected:
    // What Render put into a fresh list, and what the world mesh gives through the same camera.
    static void Compare(eng::Renderer* r, const std::string& label) {
        eng::RenderContext ctx;
        eng::DrawList fast, slow;
        ctx.viewport = {0, 0, 1080, 1920};
        // An off-centre camera makes a path that forgets the camera's position differ from one
        // that applies it.
        ctx.cameraPos = {0.25f, -0.5f};
        ctx.pixelsPerUnit = 192;
        ctx.out = &fast;
        r->Render(ctx);
        eng::WorldMesh mesh;
        r->BuildWorldMesh(mesh, ctx.pixelsPerUnit);
        // The mesh is closed once all its geometry is in, and before it is submitted.
        mesh.Close();
        // Only the target list changes; viewport, camera and scale stay the same for both paths.
        ctx.out = &slow;
        ctx.Submit(mesh);
        ASSERT_EQ(fast.vertices.size(), slow.vertices.size()) << label;
        // Two empty lists would agree on everything below and prove nothing.
        ASSERT_FALSE(fast.vertices.empty()) << label;
        for (size_t i = 0; i < fast.vertices.size(); ++i) {
            const eng::ScreenVertex &a = fast.vertices[i], &b = slow.vertices[i];
            // Compared exactly, without a tolerance, so both paths have to arrive at the same
            // numbers. A failed assertion leaves only this helper, and the calling test goes on to
            // its next comparison.
            ASSERT_EQ(a.pos, b.pos) << label << " vertex " << i;
            ASSERT_EQ(a.uv, b.uv) << label << " vertex " << i;
            ASSERT_EQ(a.color, b.color) << label << " vertex " << i;
        }
        ASSERT_EQ(fast.commands.size(), slow.commands.size()) << label;
    }
};

TEST_F(DrawPathTest, SpriteShapesMatchTheirWorldMeshThroughEveryChange) {
    // Two alike shapes share one built mesh; each still follows its own changes.
    auto* a = eng::GameObject::Create("a")->AddComponent<eng::SpriteRenderer>();
    auto* b = eng::GameObject::Create("b")->AddComponent<eng::SpriteRenderer>();
    for (auto* s : {a, b}) {
        s->shape = eng::Shape{eng::ShapeKind::Circle};
        s->size = {0.34f, 0.34f};
        s->color = eng::Color::Hex(0x6fd3ff, 0.55f);
    }
    a->transform()->SetPosition({1, 2, 0});
    b->transform()->SetLocalEulerAngles({0, 0, 30});
    struct Step {
        const char* what;
        void (*apply)(eng::SpriteRenderer*);
    };
    // The steps pile up on the same sprite: by the last one it is a recoloured, resized, flipped
    // rounded rectangle with a moved pivot, not a circle with seven segments.
    const Step steps[] = {
        {"as built", [](eng::SpriteRenderer*) {}},
        {"colour", [](eng::SpriteRenderer* s) { s->color = eng::Color(1, 0.2f, 0.1f, 1); }},
        {"size", [](eng::SpriteRenderer* s) { s->size = {0.5f, 0.25f}; }},
        {"pivot", [](eng::SpriteRenderer* s) { s->shapePivot = {0, 1}; }},
        {"flip", [](eng::SpriteRenderer* s) { s->flipX = true; }},
        {"shape", [](eng::SpriteRenderer* s) { s->shape = eng::Shape{eng::ShapeKind::RoundedRect}; }},
        {"roundness", [](eng::SpriteRenderer* s) { s->shape.roundness = 0.5f; }},
        {"segments", [](eng::SpriteRenderer* s) { s->shape.segments = 7; }},
    };
    for (const Step& st : steps) {
        st.apply(a);
        Compare(a, std::string("a after ") + st.what);
        // The second sprite is never changed, so a mismatch here means that a change to the first
        // leaked through what they share.
        Compare(b, std::string("b after a's ") + st.what);
    }
}

// Height, bulk and timed shape the drawing; scale, angle, colour, state and blink are set on the
// rig that shows it.
struct RigSetup {
    const char* what;
    float height, bulk;
    bool timed;
    eng::Vec3 scale;
    float angle;
    eng::Color color;
    eng::CharacterRig::State state;
    bool blink;
};
// A negative x scale mirrors the second rig, and an alpha of 0.4 fades the third.
const RigSetup kRigs[] = {
    {"plain", 1.0f, 1.0f, false, {1, 1, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Idle, false},
    {"broad and tall, mirrored", 1.5f, 1.35f, false, {-1.5f, 1.5f, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Run, false},
    {"faded, turned", 1.0f, 0.9f, false, {1, 1, 1}, 20, eng::Color(1, 0.5f, 0.5f, 0.4f), eng::CharacterRig::State::Run, false},
    {"flashing, glowing", 1.2f, 1.0f, true, {0.8f, 0.8f, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Idle, true},
    {"falling", 1.0f, 1.0f, false, {1, 1, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Dead, false},
    {"small", 0.7f, 1.0f, false, {1, 1, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Run, false},
    {"hovering", 0.7f, 1.0f, true, {1, 1, 1}, 0, eng::Color::White(), eng::CharacterRig::State::Idle, false},
};

TEST_F(DrawPathTest, RigsMatchTheirWorldMeshInEveryLookAndPose) {
    for (const RigSetup& s : kRigs) {
        auto* rig = eng::GameObject::Create(s.what)->AddComponent<eng::CharacterRig>();
        rig->SetDrawing(test::Drawing(s.height, s.bulk, s.timed));
        rig->transform()->SetPosition({0.5f, -1, 0});
        rig->transform()->SetLocalScale(s.scale);
        rig->transform()->SetLocalEulerAngles({0, 0, s.angle});
        rig->color = s.color;
        rig->SetState(s.state);
        if (s.blink) rig->Blink();
        // Some frames pass after the state and the blink are set, so the comparison isn't limited
        // to the moment they start.
        Frames(7);
        Compare(rig, s.what);
        // A drawing changed after drawing is painted anew, not taken from the last painting.
        rig->SetDrawing(test::Drawing(s.height, s.bulk, s.timed, eng::Color(0.1f, 0.9f, 0.3f, 1)));
        // No frame runs between the new drawing and this comparison, so rendering itself has to
        // notice the change.
        Compare(rig, std::string(s.what) + ", recoloured");
        // This time the proportions change too, and a timed drawing gives way to an untimed one.
        rig->SetDrawing(test::Drawing(1.3f, 1.1f, false));
        Compare(rig, std::string(s.what) + ", another drawing");
    }
}

}  // namespace
