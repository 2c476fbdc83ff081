#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/WorldText.h"
#include "scene/EnemyTemplateDefs.h"
#include "scene/ShowcaseScene.h"
#include "support/EngineFixture.h"

namespace {

class ShowcaseSceneTest : public test::EngineFixture {};

// The showcase shows the whole roster, each creature drawn and named, and nothing it names is
// missing (no unknown look or layer).
TEST_F(ShowcaseSceneTest, ShowsEveryRosterCreatureNamed) {
    game::ShowcaseScene::Build();
    Frames(2);
    std::set<std::string> labels;
    for (eng::WorldText* t : eng::World::Get().FindObjectsOfType<eng::WorldText>()) labels.insert(t->text);
    size_t drawn = 0;
    for (eng::CharacterRig* rig : eng::World::Get().FindObjectsOfType<eng::CharacterRig>())
        if (rig->drawing()) ++drawn;
    const auto roster = game::EnemyRoster();
    EXPECT_GE(drawn, roster.size() + 6);  // the children, the shot, the player and the familiars too
    for (const char* name : {"Bat", "Scorpion", "Wolf", "Rat", "Pig", "Frog", "Duck", "RedCrab", "BlueCrab",
                             "Tortoise", "Bear", "EarthGolem", "BrownStomp", "DarkStomp", "BlueSpirit", "BrownSprit",
                             "PurpleSpider", "RedSpider", "BlackSpider", "BloodJelly", "GreenJelly", "Cube",
                             "IceGolem", "Beholder"})
        EXPECT_EQ(labels.count(name), 1u) << name;
    EXPECT_FALSE(eng::logging::CapturedContains("", eng::LogLevel::Warning));
    EXPECT_FALSE(eng::logging::CapturedContains("", eng::LogLevel::Error));
}

}  // namespace
