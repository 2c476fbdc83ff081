// The data committed under assets/data: everything loads, every kind is covered, names match
// the templates the scene registers, and the spawn tables ramp up over a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "DataTestSupport.h"
#include "core/GameData.h"
#include "Event/LevelupLottery.h"
#include "core/TemplateKinds.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "scene/GameScenes.h"

namespace {

using namespace game;

// The tests load the data that ships under assets/data and compare it with the game's own rules
// and with a list of templates it may name, the contract from DataTestSupport. The fixture
// registers the game's scenes and clears the loaded assets around each test, and each test then
// loads the data for itself. Most load with IfRegistered, because not every template needs to be
// registered in this binary; the names are checked against the contract instead. Beyond plain
// loading, the tests ask whether every kind has its data, whether the lottery can reach every
// card, and whether enemy numbers rise with the level.
class CommittedDataTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game's own templates, as far as they exist, so the data is checked against them.
        game::RegisterGameScenes();
        // Drops whatever was loaded before, so each test reads the committed files under the
        // registrations made here.
        eng::DataAssets::Clear();
    }
    // Clears the assets while the engine fixture is still up, in the reverse order of SetUp, so
    // the next test inherits none.
    void TearDown() override {
        eng::DataAssets::Clear();
        EngineFixture::TearDown();
    }
    // Finds a contract entry by name, or null if there is none. The pointer leads into the list
    // that DataTemplateContract returns, so that list has to live longer than this call.
    static const test::TemplateKind* Contract(const std::string& name) {
        for (const auto& t : test::DataTemplateContract())
            if (name == t.name) return &t;
        return nullptr;
    }
};

TEST_F(CommittedDataTest, EveryCommittedAssetLoadsWithoutError) {
    // Templates registered elsewhere in the binary are checked too; the rest by the contract below.
    GameData data = GameData::Load(TemplateCheck::IfRegistered);
    for (const auto& e : data.Errors()) ADD_FAILURE() << e;
    for (const auto& w : data.Warnings()) ADD_FAILURE() << w;
    // Also goes through the log, so a problem that was logged but not added to either list still
    // fails the test.
    for (const auto& line : eng::logging::Captured()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
    }

    // Counts the files on disk by hand, independently of the loader, for the comparison further
    // down.
    size_t files = 0;
    std::set<std::string> folders;
    for (auto& e : std::filesystem::recursive_directory_iterator(eng::Resources::Root() / "data")) {
        // Notes in .md files may lie beside the data. Any other file is counted and has to be
        // .json.
        if (!e.is_regular_file() || e.path().extension() == ".md") continue;
        EXPECT_EQ(e.path().extension(), ".json") << e.path();
        folders.insert(e.path().parent_path().filename().string());
        ++files;
    }
    // Adds up the assets of each type the loader returned. A new data type has to be added to this
    // sum, or its files make the comparison fail.
    size_t loaded = data.WeaponParams().size() + data.Items().size() + data.LootTables().size() +
                    data.EvoItems().size() + data.Trees().size() + data.EnemyParams().size() +
                    data.SpawnTablePacks().size();
    // A file that was skipped without a message shows up as a difference here.
    EXPECT_EQ(loaded, files);
    auto known = GameData::Folders();
    // A folder name the loader does not know, for instance a misspelt one, fails here by name.
    for (const auto& f : folders) EXPECT_NE(std::find(known.begin(), known.end(), f), known.end()) << f;
}

TEST_F(CommittedDataTest, TemplateNamesMatchTheTemplateContract) {
    GameData data = GameData::Load(TemplateCheck::IfRegistered);
    // The ASSERT leaves only this lambda, so one unknown name does not keep the later ones from
    // being checked.
    auto expect = [&](const std::string& where, const std::string& name, const char* key, const std::string& kind) {
        const test::TemplateKind* t = Contract(name);
        ASSERT_NE(t, nullptr) << where << " names \"" << name << "\", which no template provides";
        EXPECT_STREQ(t->key, key) << where;
        EXPECT_EQ(t->kind, kind) << where;
    };
    for (const auto& [id, item] : data.Items()) {
        const test::TemplateKind* t = Contract(item->weapon);
        ASSERT_NE(t, nullptr) << id << " names \"" << item->weapon << "\"";
        // Only the key is compared, because a card does not state a weapon kind itself. Whether
        // the kind suits the record is checked further down.
        EXPECT_STREQ(t->key, TemplateKinds::kWeaponKey) << id;
    }
    for (const auto& [id, pack] : data.SpawnTablePacks())
        for (const auto& g : pack->groups) expect(id, g.enemy, TemplateKinds::kEnemyKey, EnumName(pack->EnemyType));
    for (const auto& [id, evo] : data.EvoItems())
        for (const auto& u : evo->upgradeData)
            if (u.Type == EvolutionUpgradeType::chance)
                expect(id, u.AddEffect, TemplateKinds::kEffectKey, EnumName(u.AddEffectType));

    // The same data passes the strict check once every template is registered with its kind.
    auto table = data.LootTable("main");
    ASSERT_TRUE(table);
    for (int k = 0; k < EnumCount<WeaponType>(); ++k) {
        auto kind = static_cast<WeaponType>(k);
        // A kind may have no record, and is then passed over here; EveryKindHasItsData insists
        // that there is one.
        if (const LevelUpItemChildArray* rec = table->UpgradeListFor(kind))
            for (int r = 1; r <= 3; ++r)
                for (const auto& card : rec->ItemsOfRarity(r)) {
                    // A null entry marks a card that failed to load, and committed data must have
                    // none.
                    ASSERT_TRUE(card);
                    if (card == table->dummy) continue;  // the stand-in may fill the slot the lottery never draws
                    const test::TemplateKind* t = Contract(card->weapon);
                    ASSERT_NE(t, nullptr);
                    WeaponType cardKind = *EnumFromName<WeaponType>(t->kind);
                    // The fireball's record may also hold manaBullet cards. Every other record
                    // takes only its own kind.
                    EXPECT_TRUE(cardKind == kind || (kind == WeaponType::fireball && cardKind == WeaponType::manaBullet))
                        << card->name << " sits in " << LevelUpLootTable::UpgradeListField(kind);
                    // The flag says which of the two upgrades is meant, false for the first and
                    // true for the second, because a weapon kind may answer to different types in
                    // each.
                    EXPECT_TRUE(LevelUpItem::WeaponAnswers(cardKind, card->upgradeData1.upgradeType, false)) << card->name;
                    EXPECT_TRUE(LevelUpItem::WeaponAnswers(cardKind, card->upgradeData2.upgradeType, true)) << card->name;
                }
    }
}

TEST_F(CommittedDataTest, TheLotteryCanOfferEveryAuthoredCard) {
    // The weapon templates say which kind each card offers; the scene registers them as it builds.
    eng::SceneManager::LoadSceneImmediate("GameMain");
    GameData data = GameData::Load(TemplateCheck::IfRegistered);
    auto table = data.LootTable("main");
    ASSERT_TRUE(table);
    // Cards are compared by address. The table keeps them alive for the whole test, so plain
    // pointers are enough.
    std::set<const LevelUpItem*> authored;
    for (const auto& card : table->newWeaponList) authored.insert(card.get());
    table->ForEachRecord([&](const char*, const LevelUpItemChildArray& rec) {
        for (int r = 1; r <= 3; ++r)
            for (const auto& card : rec.ItemsOfRarity(r))
                if (card != table->dummy) authored.insert(card.get());
    });

    // Every kind owned: three upgrade cards per offer. One kind owned: three new weapons, and the
    // mana bullet's own card needs an owner of some other kind.
    std::vector<WeaponType> every;
    for (int k = 0; k < EnumCount<WeaponType>(); ++k) every.push_back(static_cast<WeaponType>(k));
    std::set<const LevelUpItem*> offered;
    // The lottery's debug lines would fill the capture; only the draws matter here.
    eng::logging::EndCapture();
    // Three draws per seed make 9000 in all. The fixed seeds give the same cards on every run, so
    // a failure can be repeated.
    for (uint64_t seed = 0; seed < 3000; ++seed) {
        eng::Random::InitState(seed);
        for (const auto& owned : {every, std::vector<WeaponType>{WeaponType::manaBullet},
                                  std::vector<WeaponType>{WeaponType::fireball}})
            for (const auto& card : LevelupLottery::Draw(*table, owned, nullptr)) offered.insert(card.get());
    }
    // Turns the capture back on, as the fixture had it, once the draws are done.
    eng::logging::BeginCapture();
    // Reports each unreachable card by name.
    for (const LevelUpItem* card : authored) EXPECT_TRUE(offered.count(card)) << card->name << " is never offered";
    // An offer of the dummy would mean that some draw ran out of real cards.
    EXPECT_FALSE(offered.count(table->dummy.get())) << "every kind has its cards; the dummy stands in for none";
}

TEST_F(CommittedDataTest, EveryKindHasItsData) {
    GameData data = GameData::Load(TemplateCheck::IfRegistered);
    // Maps template name to kind, since cards give only the name.
    std::map<std::string, std::string> weaponKindOfTemplate;
    for (const auto& t : test::DataTemplateContract()) weaponKindOfTemplate[t.name] = t.kind;

    EXPECT_EQ(data.WeaponParams().size(), static_cast<size_t>(EnumCount<WeaponType>()));
    auto table = data.LootTable("main");
    ASSERT_TRUE(table);
    std::set<std::string> offered;
    // A set of kinds, so two cards for one kind count once and cannot hide a kind that is missing.
    for (const auto& card : table->newWeaponList) offered.insert(weaponKindOfTemplate[card->weapon]);
    EXPECT_EQ(offered.size(), static_cast<size_t>(EnumCount<WeaponType>())) << "one new-weapon card per kind";
    for (int k = 0; k < EnumCount<WeaponType>(); ++k) {
        auto kind = static_cast<WeaponType>(k);
        EXPECT_NE(table->UpgradeListFor(kind), nullptr) << EnumName(kind);
    }
    ASSERT_TRUE(data.TreeFor(WeaponType::manaBullet));
    ASSERT_TRUE(data.TreeFor(WeaponType::orbitOrb));
    // A tree needs at least two routes to load; the committed ones are expected to have exactly
    // two.
    EXPECT_EQ(data.TreeFor(WeaponType::manaBullet)->tree.size(), 2u);
    EXPECT_EQ(data.TreeFor(WeaponType::orbitOrb)->tree.size(), 2u);
    for (int k = 0; k < EnumCount<EnemyType>(); ++k)
        EXPECT_NE(data.EnemyParamFor(static_cast<EnemyType>(k)), nullptr) << EnumName(static_cast<EnemyType>(k));
    std::set<EnemyType> tabled;
    for (const auto& pack : data.SpawnTables()) tabled.insert(pack->EnemyType);
    // Checks both directions: a counted kind without a spawn table fails, and so does an uncounted
    // kind that has one.
    for (int k = 0; k < EnumCount<EnemyType>(); ++k)
        EXPECT_EQ(tabled.count(static_cast<EnemyType>(k)) > 0, IsCountedEnemyType(static_cast<EnemyType>(k)))
            << EnumName(static_cast<EnemyType>(k));
}

TEST_F(CommittedDataTest, SpawnTablesStartWithSoldiersAndCovertsAndGrowWithLevel) {
    GameData data = GameData::Load(TemplateCheck::IfRegistered);
    // Collects the kinds allowed at a level. A pack without a cap for that level is not out yet.
    auto admitted = [&](int level) {
        std::set<EnemyType> kinds;
        for (const auto& pack : data.SpawnTables())
            if (pack->CapForLevel(level)) kinds.insert(pack->EnemyType);
        return kinds;
    };
    // An exact set, so a third kind appearing at level 1 fails as well as a missing one.
    EXPECT_EQ(admitted(1), (std::set<EnemyType>{EnemyType::soldier, EnemyType::covert}));
    EXPECT_EQ(admitted(16).size(), 7u) << "every spawned kind is out by the middle of a run";
    // Together with the line above, this means the last kind has to arrive after level 8 and by
    // level 16.
    EXPECT_LT(admitted(8).size(), 7u);
    for (const auto& pack : data.SpawnTables()) {
        int32_t last = 0;
        for (int level = 1; level < EnemyGroupPack::kMaxLevel; ++level) {
            // No cap counts as 0. Levels before a kind's first appearance therefore pass, while a
            // kind that drops out again later fails, because its cap falls back to 0.
            int32_t cap = pack->CapForLevel(level).value_or(0);
            EXPECT_GE(cap, last) << pack->name << " at level " << level;
            last = cap;
        }
    }
}

}  // namespace
