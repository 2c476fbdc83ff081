/*
 * Covers scene loading by name and the registry of object templates. Both map a name to a builder
 * function that creates objects when asked. The fixture registers one scene whose builder adds a
 * Marker, so Marker's class-wide count tells how many builds have reached Awake. The last test
 * changes both registries and puts saved copies back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

struct Marker : eng::Component {
    static inline int staticCounter = 0;
    void Awake() override { ++staticCounter; }
};

class SceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The count belongs to the class and survives from test to test, so it starts again from 0
        // here.
        Marker::staticCounter = 0;
        eng::SceneManager::Register("GameMain", [] {
            eng::GameObject::Create("sceneThing")->AddComponent<Marker>();
        });
    }
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndRebuildsTheScene) {
    eng::SceneManager::LoadSceneImmediate("GameMain");
    auto* survivor = eng::GameObject::Create("survivor");
    // Exempts this object from the reload below, which frees the rest of the scene.
    survivor->DontDestroyOnLoad();
    eng::Ref<eng::GameObject> first = eng::World::Get().Find("sceneThing");
    ASSERT_TRUE(first);
    eng::SceneManager::LoadScene("GameMain");
    EXPECT_TRUE(first);  // not yet: the load waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(first);
    // The handle above is empty, so the object found here is a new one with the same name.
    EXPECT_NE(eng::World::Get().Find("sceneThing"), nullptr);
    EXPECT_NE(eng::World::Get().Find("survivor"), nullptr);
    // One Awake from the immediate load and one from the reload make 2.
    EXPECT_EQ(Marker::staticCounter, 2);  // class-wide state outlives the reload
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    eng::SceneManager::LoadSceneImmediate("GameMain");
    eng::SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(eng::logging::CapturedContains("Nowhere", eng::LogLevel::Error));
    // The failed load must not tear down the current scene first.
    EXPECT_NE(eng::World::Get().Find("sceneThing"), nullptr);
}

TEST_F(SceneTest, TemplatesBuildAtTheRootAndTheirValuesAreReadableWithoutBuilding) {
    eng::TemplateInfo info;
    info.values = {{"kind", "soldier"}, {"hp", 3}};
    int built = 0;
    eng::Templates::Register("Soldier", [&](const eng::TemplateInfo& i) {
        ++built;
        auto* go = eng::GameObject::Create(i.name);
        go->AddComponent<Marker>();
        return go;
    }, info);
    EXPECT_EQ(eng::Templates::Info("Soldier")->values["kind"], "soldier");
    // Reading a template's values must not run its builder.
    EXPECT_EQ(built, 0);
    auto* go = eng::Templates::Instantiate("Soldier");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    // The builder adds one Marker, and its Awake has run by the time Instantiate returns.
    EXPECT_EQ(Marker::staticCounter, 1);  // Awake ran when the build closed
    EXPECT_EQ(eng::Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(eng::logging::CapturedContains("Missing", eng::LogLevel::Error));
    // The registered builder refers to the local count, so it is removed before that variable goes
    // out of scope.
    eng::Templates::Clear();
}

// What a while of registering adds, replaces or clears goes when the saved copy is put back.
TEST_F(SceneTest, SavedRegistriesComeBackAsTheyWere) {
    eng::Templates::Register("Kept", [](const eng::TemplateInfo& i) { return eng::GameObject::Create(i.name); },
                             eng::TemplateInfo{"Kept", {{"v", 1}}, {}});
    eng::Templates::Registry templates = eng::Templates::Save();
    eng::SceneManager::Builders scenes = eng::SceneManager::SaveBuilders();

    // Replaces the entry with a builder that returns null and a value of 2. If it outlived the
    // restore, both of the last two checks would fail.
    eng::Templates::Register("Kept", [](const eng::TemplateInfo&) { return nullptr; },
                             eng::TemplateInfo{"Kept", {{"v", 2}}, {}});
    eng::Templates::Register("Added", [](const eng::TemplateInfo& i) { return eng::GameObject::Create(i.name); });
    eng::SceneManager::Register("Other", [] {});
    // The saved copies are moved in and not read again afterwards.
    eng::Templates::Restore(std::move(templates));
    eng::SceneManager::RestoreBuilders(std::move(scenes));

    EXPECT_FALSE(eng::Templates::Exists("Added"));
    EXPECT_FALSE(eng::SceneManager::Exists("Other"));
    EXPECT_TRUE(eng::SceneManager::Exists("GameMain"));
    EXPECT_EQ(eng::Templates::Info("Kept")->values["v"], 1);
    EXPECT_NE(eng::Templates::Instantiate("Kept"), nullptr);
}

}  // namespace
