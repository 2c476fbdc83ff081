// The render step builds the frame's draw list only when the backend needs one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"

namespace {

class RenderSystemTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto b = std::make_unique<eng::HeadlessBackend>();
        backend = b.get();
        eng::Engine::SetBackend(std::move(b));
        auto* cam = eng::GameObject::Create("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>();
        eng::GameObject::Create("sprite")->AddComponent<eng::SpriteRenderer>();
        word = eng::GameObject::Create("word")->AddComponent<eng::WorldText>();
        word->text = "storm";
        word->fontSize = 0.5f;
        eng::RenderSystem::AddOverlayPass(&passes, 0, [this] { ++passes; });
    }
    void TearDown() override {
        eng::RenderSystem::RemoveOverlayPasses(&passes);
        EngineFixture::TearDown();
    }
    eng::HeadlessBackend* backend = nullptr;
    eng::WorldText* word = nullptr;
    int passes = 0;
};

TEST_F(RenderSystemTest, AHeadlessRunThatOnlyPlaysBuildsNoDrawList) {
    Frames(1);
    ASSERT_FALSE(eng::DrawList::Frame().commands.empty());
    ASSERT_EQ(passes, 1);
    float drawnWidth = word->preferredWidth();
    EXPECT_GT(drawnWidth, 0.0f);

    backend->SetBuildsDrawList(false);
    Frames(2);
    // Nothing from the last drawn frame is left to be read as this one.
    EXPECT_TRUE(eng::DrawList::Frame().commands.empty());
    EXPECT_TRUE(eng::RenderSystem::lastDrawOrder().empty());
    EXPECT_EQ(passes, 1);
    // Widths that game rules read are still there, the same as when drawn.
    EXPECT_FLOAT_EQ(word->preferredWidth(), drawnWidth);

    backend->SetBuildsDrawList(true);
    Frames(1);
    EXPECT_FALSE(eng::DrawList::Frame().commands.empty());
    EXPECT_EQ(eng::RenderSystem::lastRendererCount(), 2u);
    EXPECT_EQ(passes, 2);
}

}  // namespace
