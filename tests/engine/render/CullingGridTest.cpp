// The culling grid keeps a renderer's box from the last time it changed. A box left stale shows
// as a sprite missing (or drawn for nothing): every way a box can change must reach the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestRigDrawing.h"

namespace {

// Frames a renderer standing still takes to go into the grid, with room to spare.
constexpr int kSettle = 20;

// A portrait screen under one camera: 192 pixels per unit, so the view reaches 2.8125 units
// left and right of the centre and 5 up and down.
class CullingGridTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
        auto* go = eng::GameObject::Create("cam");
        go->tag = "MainCamera";
        cam = go->AddComponent<eng::Camera>();
    }
    static std::set<const eng::Renderer*> DrawnSet() {
        const auto& order = eng::RenderSystem::lastDrawOrder();
        return {order.begin(), order.end()};
    }
    static bool Drawn(const eng::Renderer* r) { return DrawnSet().count(r) > 0; }
    // What a test of every renderer's own box against the camera's view draws.
    std::set<const eng::Renderer*> Expected(const std::vector<eng::Renderer*>& all) const {
        eng::RenderContext ctx;
        ctx.viewport = cam->pixelRect();
        eng::Vec3 p = cam->transform()->position();
        ctx.cameraPos = {p.x, p.y};
        ctx.pixelsPerUnit = cam->pixelsPerUnit();
        std::set<const eng::Renderer*> out;
        for (eng::Renderer* r : all) {
            if (r->IsDestroyed() || !r->ShouldDraw()) continue;
            eng::Rect box;
            eng::Mat4 m;
            if (!r->GetWorldBounds(box, m) || ctx.Shows(box)) out.insert(r);
        }
        return out;
    }
    eng::Camera* cam = nullptr;
};

eng::SpriteRenderer* Sprite(const std::string& name, eng::Vec3 pos, eng::Transform* parent = nullptr) {
    auto* go = eng::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->size = {1, 1};
    return sr;
}

// Each change, made between two frames to a sprite that was off-screen, puts it on screen; the
// change undone takes it off again.
struct Change {
    const char* what;
    std::function<void(eng::SpriteRenderer*, eng::Camera*)> apply, undo;
};

TEST_F(CullingGridTest, EveryChangeThatBringsASpriteOnScreenDrawsItThatFrame) {
    auto move = [](eng::Vec3 p) { return [p](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->SetPosition(p); }; };
    auto parentTo = [](eng::Vec3 p) {
        return [p](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->parent()->SetPosition(p); };
    };
    const Change changes[] = {
        {"moved onto the screen", move({1, 1, 0}), move({20, 0, 0})},
        {"its parent moved", parentTo({-10, 0, 0}), parentTo({10, 0, 0})},
        {"its grandparent turned it in",
         [](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->root()->SetLocalEulerAngles({0, 0, 180}); },
         [](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->root()->SetLocalEulerAngles({0, 0, 0}); }},
        {"re-parented under an object on screen",
         [](eng::SpriteRenderer* s, eng::Camera*) {
             s->transform()->SetParent(eng::World::Get().Find("onScreen")->transform(), false);
         },
         [](eng::SpriteRenderer* s, eng::Camera*) {
             s->transform()->SetParent(eng::World::Get().Find("holder")->transform(), false);
         }},
        {"grown to reach in", [](eng::SpriteRenderer* s, eng::Camera*) { s->size = {60, 1}; },
         [](eng::SpriteRenderer* s, eng::Camera*) { s->size = {1, 1}; }},
        {"mirrored by its parent's scale",
         [](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->parent()->SetLocalScale({-1, 1, 1}); },
         [](eng::SpriteRenderer* s, eng::Camera*) { s->transform()->parent()->SetLocalScale({1, 1, 1}); }},
        {"its pivot moved", [](eng::SpriteRenderer* s, eng::Camera*) { s->shapePivot = {18, 0.5f}; },
         [](eng::SpriteRenderer* s, eng::Camera*) { s->shapePivot = {0.5f, 0.5f}; }},
        {"the camera moved to it",
         [](eng::SpriteRenderer*, eng::Camera* c) { c->transform()->SetPosition({19, 0, -10}); },
         [](eng::SpriteRenderer*, eng::Camera* c) { c->transform()->SetPosition({0, 0, -10}); }},
        {"the camera zoomed out", [](eng::SpriteRenderer*, eng::Camera* c) { c->orthographicSize = 50; },
         [](eng::SpriteRenderer*, eng::Camera* c) { c->orthographicSize = 5; }},
    };
    eng::GameObject::Create("onScreen")->transform()->SetPosition({-10, 0, 0});
    for (const Change& c : changes) {
        // The sprite stands 20 units right of the centre, 10 from the parents it shares with no one.
        auto* parent = eng::GameObject::Create("offScreenParent");
        parent->transform()->SetPosition({10, 0, 0});
        auto* holder = eng::GameObject::Create("holder");
        holder->transform()->SetParent(parent->transform(), false);
        auto* s = Sprite(c.what, {20, 0, 0}, holder->transform());
        // Other sprites in the same cells, so the grid has company to keep apart.
        for (int k = 0; k < 3; ++k) Sprite("near", {20.5f + k * 0.3f, 0.5f, 0});
        // Standing still, it goes into the grid after a few frames.
        Frames(kSettle);
        ASSERT_FALSE(Drawn(s)) << c.what;
        c.apply(s, cam);
        eng::RenderSystem::BuildFrame();
        EXPECT_TRUE(Drawn(s)) << c.what;
        c.undo(s, cam);
        eng::RenderSystem::BuildFrame();
        EXPECT_FALSE(Drawn(s)) << c.what << ", undone";
        eng::Destroy(parent);
        for (eng::GameObject* n = eng::World::Get().Find("near"); n; n = eng::World::Get().Find("near")) eng::Destroy(n);
        Frames(1);
    }
}

TEST_F(CullingGridTest, ARigGivenADrawingOffScreenStaysCulled) {
    auto* rig = eng::GameObject::Create("rig")->AddComponent<eng::CharacterRig>();
    rig->transform()->SetPosition({30, 0, 0});
    // Without a drawing it cannot tell its box, so it is asked every frame (and draws nothing).
    eng::RenderSystem::BuildFrame();
    EXPECT_TRUE(Drawn(rig));
    rig->SetDrawing(std::make_shared<test::TestRigDrawing>(1.0f));
    eng::RenderSystem::BuildFrame();
    EXPECT_FALSE(Drawn(rig));
    Frames(kSettle);
    EXPECT_FALSE(Drawn(rig));
    rig->transform()->SetPosition({0, 0, 0});
    eng::RenderSystem::BuildFrame();
    EXPECT_TRUE(Drawn(rig));
}

// A field of sprites and rigs in a hierarchy, changed at random frame after frame (moves, moves
// of parents, re-parenting, sizes, flips, objects coming and going, the camera moving and
// zooming): each frame the grid draws exactly what testing every box would.
TEST_F(CullingGridTest, TheGridDrawsWhatTestingEveryBoxDrawsWhileAFieldChanges) {
    std::mt19937 rng(2027);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<eng::Renderer*> all;
    std::vector<eng::GameObject*> objects;
    int made = 0;
    auto spawn = [&] {
        eng::Transform* parent = !objects.empty() && rng() % 3 == 0 ? objects[rng() % objects.size()]->transform() : nullptr;
        eng::Vec3 at{uni(-12, 12), uni(-14, 14), 0};
        if (rng() % 4 == 0) {
            auto* go = eng::GameObject::Create("rig" + std::to_string(made++));
            if (parent) go->transform()->SetParent(parent, false);
            go->transform()->SetPosition(at);
            auto* rig = go->AddComponent<eng::CharacterRig>();
            rig->SetDrawing(std::make_shared<test::TestRigDrawing>(uni(0.5f, 2.0f)));
            all.push_back(rig);
            objects.push_back(go);
        } else {
            auto* s = Sprite("s" + std::to_string(made++), at, parent);
            s->size = {uni(0.1f, rng() % 10 == 0 ? 9.0f : 2.0f), uni(0.1f, 2.0f)};
            all.push_back(s);
            objects.push_back(s->gameObject());
        }
    };
    for (int i = 0; i < 150; ++i) spawn();
    // Some drift every frame for a while (the grid then asks them every frame), stand still
    // (and go back into the grid), then jump once each.
    std::vector<eng::GameObject*> drifters(objects.begin(), objects.begin() + 12);
    for (int frame = 0; frame < 110; ++frame) {
        for (size_t d = 0; d < drifters.size(); ++d) {
            eng::GameObject* go = drifters[d];
            if (go->IsDestroyed()) continue;
            if (frame < 40) go->transform()->Translate({0.3f, frame % 2 ? 0.2f : -0.1f, 0});
            if (frame == 90 + static_cast<int>(d)) go->transform()->SetPosition({uni(-3, 3), uni(-5, 5), 0});
        }
        for (int k = 0; k < 12; ++k) {
            eng::GameObject* go = objects[rng() % objects.size()];
            if (std::find(drifters.begin(), drifters.end(), go) != drifters.end()) continue;
            switch (rng() % 10) {
                case 0:
                case 1: go->transform()->SetPosition({uni(-12, 12), uni(-14, 14), 0}); break;
                case 2: go->transform()->SetLocalEulerAngles({0, 0, uni(0, 360)}); break;
                case 3: go->transform()->SetLocalScale({uni(0.2f, 3), uni(0.2f, 3), 1}); break;
                case 4: {
                    eng::GameObject* to = objects[rng() % objects.size()];
                    go->transform()->SetParent(rng() % 4 == 0 || to == go ? nullptr : to->transform(), rng() % 2 == 0);
                    break;
                }
                case 5:
                    if (auto* s = go->GetComponent<eng::SpriteRenderer>()) {
                        if (rng() % 2) s->size = {uni(0.1f, 6), uni(0.1f, 3)};
                        else s->flipX = !s->flipX;
                    }
                    break;
                case 6: go->SetActive(!go->activeSelf()); break;
                case 7: {
                    // Its children go with it.
                    eng::Destroy(go);
                    std::erase_if(all, [](eng::Renderer* r) { return r->IsDestroyed(); });
                    std::erase_if(objects, [](eng::GameObject* o) { return o->IsDestroyed(); });
                    spawn();
                    break;
                }
                case 8: spawn(); break;
                case 9:
                    if (rng() % 2) cam->transform()->SetPosition({uni(-8, 8), uni(-8, 8), -10});
                    else cam->orthographicSize = uni(2, 12);
                    break;
            }
        }
        Frames(1);
        ASSERT_EQ(DrawnSet(), Expected(all)) << "frame " << frame;
    }
}

}  // namespace
