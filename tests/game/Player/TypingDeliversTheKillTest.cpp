// A finished word must end in a kill: the player's tick takes the queued enemy, the mana bullet
// weapon fires at where it stands, and the bullets have to reach its hit collider and kill it,
// whatever side the enemy comes from and however tall it is.
#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "Player/PlayerManager.h"
#include "PlayerTestSupport.h"
#include "typing/InputWordControl.h"

namespace {

// A tall enemy that stands still: its hit circle sits highest above the point it is aimed at.
constexpr const char* kTallStanding = "Test.TallStanding";

class TypingDeliversTheKillTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        eng::Templates::Register(kTallStanding, [](const eng::TemplateInfo& info) {
            eng::GameObject* root = eng::GameObject::Create(info.name);
            auto* enemy = root->AddComponent<game::EnemyBase>();
            game::BuildEnemyParts(root, enemy, nullptr, "crab_red", game::EnemyWordDisplay::World);
            return root;
        });
        MakePlayer(game::kWeaponBulletTemplate, true);
    }
};

TEST_F(TypingDeliversTheKillTest, BulletsReachTheQueuedEnemyFromEverySide) {
    struct Case {
        const char* name;
        const char* enemyTemplate;
        eng::Vec3 at;
    };
    const Case cases[] = {
        {"soldier above", "EnemySoliderBat", {0, 6, 0}},
        {"soldier upper left", "EnemySoliderBat", {-2.5f, 4, 0}},
        {"soldier upper right", "EnemySoliderBat", {2.5f, 4.5f, 0}},
        {"soldier level on the left", "EnemySoliderBat", {-2.8f, 0, 0}},
        {"soldier level on the right", "EnemySoliderBat", {2.8f, 0, 0}},
        {"soldier below", "EnemySoliderBat", {1.5f, -5, 0}},
        {"tall enemy level on the left", kTallStanding, {-2.8f, 0, 0}},
        {"tall enemy level on the right far", kTallStanding, {8, 0, 0}},
        {"tall enemy below", kTallStanding, {0, -4, 0}},
    };
    ASSERT_EQ(player->WeaponCount(), 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::EnemyBase* e = Spawn(k.enemyTemplate, k.at);
        ASSERT_NE(e, nullptr);
        eng::Ref<game::EnemyBase> alive = e;
        Frames(2);
        e->health = 5;
        int32_t reward = e->Exp();
        float expBefore = player->ExpValue();
        game::InputWordControl* word = e->WordControl();
        word->SetWord("kill");
        for (char c : std::string("kill")) word->SetChara(static_cast<char16_t>(c));
        for (int i = 0; i < 180 && alive; ++i) Frames(1);
        EXPECT_FALSE(alive);
        EXPECT_FLOAT_EQ(player->ExpValue(), expBefore + static_cast<float>(reward));
        if (alive) eng::Destroy(alive->gameObject());
        if (eng::Time::timeScale() == 0) {
            // The kill brought a level-up; no screen runs here, so play resumes by hand.
            manager->eventType = game::GameManager::EventType::None;
            manager->eventsStackList.clear();
            eng::Time::SetTimeScale(1);
        }
        // Let the bullets of this burst end before the next enemy comes.
        Seconds(3.2);
    }
    EXPECT_FALSE(player->IsDead());
}

}  // namespace
