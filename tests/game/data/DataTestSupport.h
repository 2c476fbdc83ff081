// Shared set-up for the data-asset tests: a scratch assets folder and stand-in templates.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace test {

// The object templates the committed data names, with the kind each must have.
struct TemplateKind {
    const char* name;
    const char* key;   // "type", "enemyType" or "effectType"
    const char* kind;
};

inline const std::vector<TemplateKind>& DataTemplateContract() {
    static const std::vector<TemplateKind> contract = {
        {"WeaponBullet", "type", "manaBullet"},
        {"WeaponOrbitOrb", "type", "orbitOrb"},
        {"WeaponFamiliarFairy", "type", "familiarFairy"},
        {"WeaponJacksField", "type", "jacksField"},
        {"WeaponPulseWave", "type", "pulseWave"},
        {"WeaponComet", "type", "comet"},
        {"WeaponFamiliarWolf", "type", "familiarWolf"},
        {"WeaponWindCutter", "type", "windCutter"},
        {"WeaponMineVolt", "type", "mineVolt"},
        {"WeaponTornadeTrap", "type", "tornadoTrap"},
        {"WeaponFireball", "type", "fireball"},
        {"EnemySoliderBat", "enemyType", "soldier"},
        {"EnemySoldierScorpion", "enemyType", "soldier"},
        {"EnemySoldierWolf", "enemyType", "soldier"},
        {"EnemySoldierRat", "enemyType", "soldier"},
        {"EnemySoldierPig", "enemyType", "soldier"},
        {"EnemySoldierFrog", "enemyType", "soldier"},
        {"EnemySoldierDuck", "enemyType", "soldier"},
        {"EnemyTankRedCrab", "enemyType", "tank"},
        {"EnemyTankBlueCrab", "enemyType", "tank"},
        {"EnemyTankTortoise", "enemyType", "tank"},
        {"EnemyTankBear", "enemyType", "tank"},
        {"EnemyTankEarthGolem", "enemyType", "tank"},
        {"EnemyCovertBrownStomp", "enemyType", "covert"},
        {"EnemyCovertDarkStomp", "enemyType", "covert"},
        {"EnemyCovertBlueSpirit", "enemyType", "covert"},
        {"EnemyCovertBrownSprit", "enemyType", "covert"},
        {"EnemySniperPurpleSpider", "enemyType", "sniper"},
        {"EnemySniperRedSpider", "enemyType", "sniper"},
        {"EnemySniperBlackSpider", "enemyType", "sniper"},
        {"EnemyShutterBloodJelly", "enemyType", "shatter"},
        {"EnemyShutterGreenJelly", "enemyType", "shatter"},
        {"EnemyShutterCube", "enemyType", "shatter"},
        {"EnemySupporterIceGolem", "enemyType", "supporter"},
        {"EnemyGroupHeadBeholder", "enemyType", "groupHead"},
        {"AddEffectBleeding", "effectType", "bleeding"},
    };
    return contract;
}

// Registers a template that only describes itself (building it yields nothing).
inline void RegisterStandIn(const std::string& name, const std::string& key, const std::string& kind) {
    eng::TemplateInfo info;
    info.values = nlohmann::json{{key, kind}};
    eng::Templates::Register(name, [](const eng::TemplateInfo&) -> eng::GameObject* { return nullptr; }, info);
}

// A fresh engine with the data assets read from a scratch folder. The template registry is
// shared with the rest of the test binary, so scratch tests use template names of their own.
class ScratchDataFixture : public EngineFixture {
protected:
    std::filesystem::path dir;
    std::filesystem::path oldRoot;

    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot = eng::Resources::Root();
        // The process id keeps test programs run side by side (other checkouts) out of each other's folders.
        // A parameterised test's name holds a slash ("Case/3"): one folder per case, not a
        // folder per test holding the cases, which removing the case's folder would leave behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / ("ks_game_data_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        eng::Resources::SetRoot(dir);
        eng::DataAssets::Clear();
    }
    void TearDown() override {
        eng::DataAssets::Clear();
        eng::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    // Writes assets/data/<folder>/<id>.json in the scratch folder.
    void Write(const std::string& folder, const std::string& id, const std::string& json) {
        std::filesystem::create_directories(dir / "data" / folder);
        std::ofstream(dir / "data" / folder / (id + ".json")) << json;
    }
};

}  // namespace test
