// Weapon names by number and the add request.
#include "Debug/WeaponDebugManager.h"

#include <gtest/gtest.h>

#include "Debug/DebugOptions.h"
#include "Player/PlayerManager.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace {

using game::WeaponDebugManager;

// The rows for -1, 9 and 1000 lie outside the named range and expect the same fallback as 0, so a
// lookup indexed by the number has to check both ends.
TEST(WeaponDebugManagerNameTest, NamesNumbersZeroToEightAndOrbitOrbOtherwise) {
    struct Case {
        int32_t num;
        const char* name;
    } cases[] = {{-1, "orbitOrb"},  {0, "orbitOrb"},     {1, "familiarFairy"}, {2, "jacksField"},
                 {3, "pulseWave"},  {4, "comet"},        {5, "familiarWolf"},  {6, "windCutter"},
                 {7, "mineVolt"},   {8, "tornadoTrap"},  {9, "orbitOrb"},      {1000, "orbitOrb"}};
    for (const auto& c : cases) EXPECT_EQ(WeaponDebugManager::WeaponName(c.num), c.name) << c.num;
}

class WeaponDebugManagerTest : public test::EngineFixture {
protected:
    // The current options are removed before the base teardown runs, so the number set by one test
    // cannot reach the next.
    void TearDown() override {
        game::DebugOptions::DestroyCurrentForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(WeaponDebugManagerTest, WeaponNumberBeyondTheLevelUpWeaponsDoesNothingWithOneWarning) {
    auto* m = eng::GameObject::Create("WeaponDebugManager")->AddComponent<WeaponDebugManager>();
    // With one entry in the list, number 0 is in range and number 5 is beyond it.
    m->levelupWeapons = {"WeaponOrbitOrb"};
    auto* options = game::DebugOptions::CreateCurrent();
    options->SetWeaponNumber(0);
    m->AddWeapon();  // in range: the player takes the request and changes nothing
    ASSERT_TRUE(game::PlayerManager::Existing());
    EXPECT_EQ(game::PlayerManager::Instance()->WeaponCount(), 0);
    // Capture starts after the in-range request, so the count below covers the out-of-range calls
    // alone.
    eng::logging::BeginCapture();
    options->SetWeaponNumber(5);
    m->AddWeapon();
    // The same request is repeated because the warning is expected once, not once per call.
    m->AddWeapon();
    int warnings = 0;
    for (const auto& l : eng::logging::Captured()) warnings += l.level == eng::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
