/*
 * Checks the order in which renderers are drawn: by sorting layer, then by order within the layer,
 * then by creation, with a sorting group moving its children as one item. The ordering tests
 * create named sprites, build a frame and compare the names in drawing order. The layer list is
 * shared by the whole engine, so the fixture sets its own and restores the defaults afterwards.
 * Later tests change renderers, groups and parents between frames, when remembered results could
 * go stale, and the last one covers overlay passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

class SortingTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list runs from back to front: sprites on an earlier layer are drawn first and end up
        // underneath.
        eng::SortingLayers::Set({"Background", "Default", "Enemy", "Effect", "Player", "UI"});
        auto* cam = eng::GameObject::Create("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>();
    }
    void TearDown() override {
        eng::SortingLayers::ResetToDefaults();
        EngineFixture::TearDown();
    }
    eng::SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order,
                                eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> DrawOrder() {
        // This builds the frame without stepping the engine, so a change made by a test must show
        // in the order straight away.
        eng::RenderSystem::BuildFrame();
        std::vector<std::string> names;
        for (auto* r : eng::RenderSystem::lastDrawOrder()) names.push_back(r->name());
        return names;
    }
};

TEST_F(SortingTest, LayerThenOrderThenCreation) {
    Sprite("effect0", "Effect", 0);
    Sprite("enemy5", "Enemy", 5);
    Sprite("enemy-3", "Enemy", -3);
    Sprite("bg100", "Background", 100);
    Sprite("enemy5b", "Enemy", 5);
    Sprite("default0", "Default", 0);
    // The layer beats the order, so bg100 comes first despite its 100. enemy5 and enemy5b tie on
    // both and keep the order in which they were created.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"bg100", "default0", "enemy-3", "enemy5", "enemy5b", "effect0"}));
}

TEST_F(SortingTest, LayerOrderIsConfigurable) {
    Sprite("player", "Player", 0);
    Sprite("enemy", "Enemy", 0);
    // The layers are rearranged after the sprites exist, so the order must follow each layer's
    // current place and not one fixed at creation. Under the fixture's list, enemy would come
    // first.
    eng::SortingLayers::Set({"Background", "Player", "Default", "Enemy"});
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"player", "enemy"}));
    EXPECT_EQ(eng::SortingLayers::names().front(), "Background");
}

TEST_F(SortingTest, UnknownLayerFallsBackToDefaultWithWarning) {
    auto* r = Sprite("x", "NoSuchLayer", 0);
    // The fallback happens when the name is set, so it can be read back before a frame is built.
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_TRUE(eng::logging::CapturedContains("NoSuchLayer", eng::LogLevel::Warning));
}

TEST_F(SortingTest, SortingGroupKeepsChildrenTogether) {
    // A word: its text and plate sort as one item at the group's order, whatever their own orders.
    auto* word = eng::GameObject::Create("word");
    auto* group = word->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName("Enemy");
    group->sortingOrder = 2;
    // Against the enemies both children count as order 2, between 1 and 3; their own -50 and 50
    // only put the plate under the text.
    Sprite("plate", "Default", -50, word->transform());
    Sprite("text", "Default", 50, word->transform());
    Sprite("enemy1", "Enemy", 1);
    Sprite("enemy3", "Enemy", 3);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"enemy1", "plate", "text", "enemy3"}));

    // Dimming a word moves the whole group below the others.
    group->sortingOrder = -10;
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"plate", "text", "enemy1", "enemy3"}));
}

TEST_F(SortingTest, InactiveAndDisabledRenderersAreNotDrawn) {
    auto* a = Sprite("a", "Default", 0);
    auto* b = Sprite("b", "Default", 1);
    Sprite("c", "Default", 2);
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c"}));
    eng::Destroy(a->gameObject());
    Frames(1);
    // a was already left out while disabled, so destroying it must not change the order.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c"}));
}

// Frames reuse the last frame's order as a starting point; whatever changes between frames
// (orders, layers, renderers appearing and going), each frame must come out as a fresh sort.
TEST_F(SortingTest, OrderStaysRightFrameAfterFrameWhileThingsChange) {
    // The test's own record of a living sprite; created is the tie-break that the engine's order
    // has to match.
    struct Entry {
        eng::SpriteRenderer* r;
        int created;
    };
    std::vector<Entry> live;
    const std::vector<std::string> layers = eng::SortingLayers::names();
    // The seed is fixed and values are taken with % instead of a library distribution, so the same
    // changes happen on every run and a reported frame number can be reproduced.
    std::mt19937 rng(77);
    int created = 0;
    auto spawn = [&] {
        std::string layer = layers[rng() % layers.size()];
        // The cast comes before the subtraction because rng() is unsigned: 0 - 3 would wrap around
        // instead of giving -3. With just seven orders, from -3 to 3, ties are likely and creation
        // has to settle them.
        live.push_back({Sprite("s" + std::to_string(created), layer, static_cast<int>(rng() % 7) - 3), created});
        ++created;
    };
    for (int i = 0; i < 40; ++i) spawn();
    for (int frame = 0; frame < 30; ++frame) {
        // A handful of changes of every kind per frame, some frames none at all.
        int changes = frame % 5 == 4 ? 0 : 4;
        for (int k = 0; k < changes; ++k) {
            switch (rng() % 4) {
                case 0: live[rng() % live.size()].r->sortingOrder = static_cast<int>(rng() % 7) - 3; break;
                case 1: live[rng() % live.size()].r->SetSortingLayerName(layers[rng() % layers.size()]); break;
                case 2: spawn(); break;
                case 3: {
                    size_t i = rng() % live.size();
                    // Destroyed before the erase, since the entry holds the pointer that leads to
                    // the object.
                    eng::Destroy(live[i].r->gameObject());
                    live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
        std::vector<Entry> expected = live;
        std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) {
            // An ID only identifies a layer; its place from back to front has to be looked up.
            int la = eng::SortingLayers::GetLayerValueFromID(a.r->sortingLayerID);
            int lb = eng::SortingLayers::GetLayerValueFromID(b.r->sortingLayerID);
            if (la != lb) return la < lb;
            if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
            // No two sprites share a creation number, so std::sort, which is not stable, has just
            // one possible result.
            return a.created < b.created;
        });
        std::vector<std::string> names;
        for (const Entry& e : expected) names.push_back(e.r->name());
        // Checked before the engine steps, so sprites destroyed in this round must already be
        // missing. It stops at the first wrong frame, because later frames start from that order.
        ASSERT_EQ(DrawOrder(), names) << "frame " << frame;
        Frames(1);
    }
}

// Renderers remember the groups above them; moving a renderer, adding a group above it or
// destroying one must all reach the next frame's order.
TEST_F(SortingTest, GroupsAboveARendererAreFoundAgainWhenTheyChange) {
    auto* holder = eng::GameObject::Create("holder");
    Sprite("low", "Enemy", 0);
    auto* moved = Sprite("moved", "Enemy", 5);
    Sprite("high", "Enemy", 10);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "moved", "high"}));

    auto* group = holder->AddComponent<eng::SortingGroup>();
    group->SetSortingLayerName("Enemy");
    group->sortingOrder = 20;
    // Under holder the sprite counts as 20 instead of its own 5, which takes it past high at 10.
    moved->transform()->SetParent(holder->transform(), false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "high", "moved"}));

    // A group added higher up: the nearest group still leads, and the outer one sorts it.
    auto* outer = eng::GameObject::Create("outer");
    holder->transform()->SetParent(outer->transform(), false);
    auto* outerGroup = outer->AddComponent<eng::SortingGroup>();
    outerGroup->SetSortingLayerName("Enemy");
    outerGroup->sortingOrder = -5;
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"moved", "low", "high"}));

    // No frame runs before the next build, so the destroyed group must stop counting at once; the
    // inner group's 20 leads again.
    eng::Destroy(outerGroup);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "high", "moved"}));
    // A disabled group is passed over, and with no other group above it the sprite sorts by its
    // own 5.
    group->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "moved", "high"}));
    Frames(1);
    group->SetEnabled(true);
    // The group counts again, but the sprite has left it, so its own 5 still decides.
    moved->transform()->SetParent(nullptr, false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "moved", "high"}));

    // Between two parents of the same depth, with no group created or destroyed meanwhile.
    auto* front = eng::GameObject::Create("front");
    auto* frontGroup = front->AddComponent<eng::SortingGroup>();
    frontGroup->SetSortingLayerName("Enemy");
    frontGroup->sortingOrder = 30;
    auto* back = eng::GameObject::Create("back");
    // back carries no group, so the sprite keeps its own 5; under front it takes that group's 30
    // and goes past high at 10.
    moved->transform()->SetParent(back->transform(), false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "moved", "high"}));
    moved->transform()->SetParent(front->transform(), false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"low", "high", "moved"}));
}

TEST_F(SortingTest, OverlayPassesRunAfterTheWorldInOrder) {
    std::vector<std::string> log;
    size_t worldCommands = 0;
    int owner = 0;
    // Removes the passes however the test ends, since their lambdas refer to locals of this
    // function. It is declared after log and worldCommands and is therefore destroyed before them.
    struct Guard {
        int* o;
        ~Guard() { eng::RenderSystem::RemoveOverlayPasses(o); }
    } guard{&owner};
    // The passes are added as console, 5, -1 but run by rising order, so the sequence of these
    // calls does not matter. The address of owner is the key that removes all three together.
    eng::RenderSystem::AddOverlayPass(&owner, eng::RenderSystem::kDebugConsoleOrder, [&] { log.push_back("console"); });
    eng::RenderSystem::AddOverlayPass(&owner, 5, [&] { log.push_back("canvas5"); });
    eng::RenderSystem::AddOverlayPass(&owner, -1, [&] {
        log.push_back("canvas-1");
        worldCommands = eng::DrawList::Frame().commands.size();
    });
    Sprite("s", "Default", 0);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas-1", "canvas5", "console"}));
    // The world was already in the list when the first pass ran.
    EXPECT_GT(worldCommands, 0u);
    eng::RenderSystem::RemoveOverlayPasses(&owner);
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
