// The debug tools as the GameMain scene builds them.
#include "scene/DebugSetup.h"

#include <gtest/gtest.h>

#include "Debug/AutoWordInputManager.h"
#include "Debug/CameraControl.h"
#include "Debug/DebugManager.h"
#include "Debug/EnemyDebugManager.h"
#include "Debug/WeaponDebugManager.h"
#include "core/TemplateKinds.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "scene/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

using namespace game;

// Prepares what the tests share. The engine must be set up before the scenes are registered, and
// the scenes must be registered before a test loads GameMain by name.
class DebugSetupTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This limits the console only: the last test still finds Warning lines in the captured
        // log.
        eng::logging::SetConsoleLevel(eng::LogLevel::Error);
        RegisterGameScenes();
    }
};

TEST_F(DebugSetupTest, GameMainFillsTheDebugManagersFromItsTemplates) {
    eng::SceneManager::LoadSceneImmediate("GameMain");
    Frames(1);
    // Existence is asserted before Instance is called, so a scene that built no manager fails
    // here.
    ASSERT_TRUE(EnemyDebugManager::Existing());
    auto* enemies = EnemyDebugManager::Instance();
    // The whole roster, kind by kind in the console's order: every enemy toggle binds.
    EXPECT_EQ(enemies->enemySoldier,
              (std::vector<std::string>{"EnemySoliderBat", "EnemySoldierScorpion", "EnemySoldierWolf", "EnemySoldierRat",
                                        "EnemySoldierPig", "EnemySoldierFrog", "EnemySoldierDuck"}));
    // Comparing whole vectors checks the order as well as the names, so a swapped pair fails like
    // a missing template.
    EXPECT_EQ(enemies->enemyTank, (std::vector<std::string>{"EnemyTankRedCrab", "EnemyTankBlueCrab", "EnemyTankTortoise",
                                                             "EnemyTankBear", "EnemyTankEarthGolem"}));
    EXPECT_EQ(enemies->enemyCovert, (std::vector<std::string>{"EnemyCovertBrownStomp", "EnemyCovertDarkStomp",
                                                               "EnemyCovertBlueSpirit", "EnemyCovertBrownSprit"}));
    EXPECT_EQ(enemies->enemySniper, (std::vector<std::string>{"EnemySniperPurpleSpider", "EnemySniperRedSpider",
                                                               "EnemySniperBlackSpider"}));
    EXPECT_EQ(enemies->enemyShutter,
              (std::vector<std::string>{"EnemyShutterBloodJelly", "EnemyShutterGreenJelly", "EnemyShutterCube"}));
    EXPECT_EQ(enemies->enemySupporter, (std::vector<std::string>{"EnemySupporterIceGolem"}));
    EXPECT_EQ(enemies->enemyGroupHead, (std::vector<std::string>{"EnemyGroupHeadBeholder"}));
    // There is one enable flag for each of the seven soldier templates; the two lists are matched
    // by size.
    EXPECT_EQ(enemies->enemySoldierEnableFlag.size(), 7u);

    auto* weapons = WeaponDebugManager::Instance();
    // The size is asserted first because the next line indexes the list without a bounds check.
    ASSERT_EQ(weapons->mainWeapons.size(), 1u);
    EXPECT_EQ(TemplateKinds::WeaponTypeOf(weapons->mainWeapons[0]), WeaponType::manaBullet);
    // Weapon number n names kind n + 1, and the list holds the template of that kind.
    ASSERT_GE(weapons->levelupWeapons.size(), 9u);
    // Number 0 stands for kind 1, orbitOrb, because manaBullet is the main weapon and has no
    // number here.
    for (int32_t n = 0; n < 9; ++n) {
        auto type = TemplateKinds::WeaponTypeOf(weapons->levelupWeapons[static_cast<size_t>(n)]);
        // A template without a weapon kind yields an empty optional, which must stop the test
        // before the dereference below.
        ASSERT_TRUE(type.has_value());
        EXPECT_EQ(EnumName(*type), WeaponDebugManager::WeaponName(n));
    }

    auto* camera = CameraControl::Instance();
    ASSERT_TRUE(camera->targetCamera);
    EXPECT_EQ(camera->targetCamera->gameObject()->name, "Main Camera");
    ASSERT_TRUE(camera->background);
    EXPECT_EQ(camera->background->name, "Ground");

    auto* typer = AutoWordInputManager::Instance();
    // The area is looked up on the typer's own game object, so the collider has to be attached
    // there and not to another object.
    auto* area = typer->gameObject()->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->size.x, 0.0f);
    EXPECT_FLOAT_EQ(typer->InputInterval, 0.2f);
}

// Passes whether or not the scene has an AdBanner object: the set must be bound exactly when a
// live one exists.
TEST_F(DebugSetupTest, BannerSetWaitsForTheAdBannerObjects) {
    eng::SceneManager::LoadSceneImmediate("GameMain");
    Frames(1);
    auto* manager = DebugManager::Instance();
    bool bound = manager->SearchIndexForName("Banner") >= 0;
    bool exists = false;
    // Destroyed objects can still be in the world's list, so they are skipped and do not count as
    // a banner.
    for (const auto& go : eng::World::Get().objects()) exists = exists || (!go->IsDestroyed() && go->name == "AdBanner");
    EXPECT_EQ(bound, exists);
    if (!bound) {
        eng::GameObject::Create("AdBanner");
        // No frame runs between creating the object and this search, so the set must be found
        // without waiting for an update.
        EXPECT_EQ(manager->SearchIndexForName("Banner"), 0);
    }
}

// Builds the tools straight from JSON, without a scene, so a camera has to be made by hand. The
// first set lacks a name and the position is a word instead of a pair.
TEST_F(DebugSetupTest, UnreadableDebugValuesAreReportedAndTheDefaultsUsed) {
    eng::Camera* cam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
    BuildDebugTools(SceneValueReader(nlohmann::json::parse(R"({"objectSets": [{"objects": ["X"]}, {"name": "Banner"}],
                                                               "autoInput": {"position": "middle"}})"),
                                     "scenes/GameMain.json", "debug"),
                    cam);
    // The message carries the file and the full path with the index, so [0] leads to the faulty
    // entry.
    EXPECT_TRUE(eng::logging::CapturedContains("scenes/GameMain.json: field \"debug.objectSets[0].name\": expected the set's name, got nothing (field missing); the set is left out",
                                               eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logging::CapturedContains("scenes/GameMain.json: field \"debug.autoInput.position\": expected [x, y]",
                                               eng::LogLevel::Warning));
    // The nameless set is dropped, not kept as a blank, so Banner moves from index 1 in the JSON
    // to index 0 here. It is pending because no object has been bound to it.
    ASSERT_EQ(DebugManager::Instance()->pendingSets.size(), 1u);
    EXPECT_EQ(DebugManager::Instance()->pendingSets[0].Name, "Banner");
    // The unreadable position costs only that value; the typer itself is still built.
    EXPECT_TRUE(AutoWordInputManager::Existing());
}

}  // namespace
