// The orbit orb weapon: orbs per word, super orbs and explosion mode, the orb list, the player's
// death, level-up cards and evolution steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "OrbitPulseTestSupport.h"
#include "Player/Weapon/MagicEffect/MagicEffectOrbitOrb.h"
#include "Player/Weapon/WeaponOrbitOrb.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using game::MagicEffectOrbitOrb;
using game::WeaponOrbitOrb;
using Mode = game::WeaponOrbitOrb::ModeType;
using U = game::LevelUpUpgradeType;
using E = game::EvolutionUpgradeType;

// Drives a weapon built without a player by calling Attack, Upgrade and EvolutionComplete
// directly, then reads the weapon's fields and the orbs it released. An attack takes the enemy's
// last finished word and turns its matching letters into orbs, which the weapon also keeps in a
// list that it prunes on a timer. The mode and the running orb count outlive a single attack and
// decide which orbs are super orbs and whether they explode. Loops over cases therefore reset the
// fields they depend on.
class WeaponOrbitOrbTest : public test::OrbitPulseFixture {
protected:
    void SetUp() override {
        test::OrbitPulseFixture::SetUp();
        weapon = LooseWeapon<WeaponOrbitOrb>(game::kWeaponOrbitOrbTemplate);
        weapon->criticalChance = -1;
        // Fixed letters, lifetime and speed replace the values from the data, so the numbers in
        // the tests hold whatever the data says.
        weapon->conditionChars = {'a', 'n'};
        weapon->lifeTime = 4;
        weapon->speed = 40;
    }

    // An enemy standing at `at` whose last finished word is `word`.
    game::EnemyBase* WordEnemy(const std::string& word, eng::Vec3 at = {0, 6, 0}) {
        game::EnemyBase* e = Standing(at);
        Frames(1);
        Finish(e, word);
        return e;
    }
    // Orbs created by one attack on `enemy`.
    std::vector<MagicEffectOrbitOrb*> AttackOnce(game::EnemyBase* enemy, eng::Vec3 origin = {0, 0, 0}) {
        // All() lists orbs in creation order, so the new ones are the tail behind the old count.
        // This holds as long as no orb ends during the attack.
        size_t before = All<MagicEffectOrbitOrb>().size();
        weapon->Attack(origin, enemy);
        std::vector<MagicEffectOrbitOrb*> all = All<MagicEffectOrbitOrb>();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    static void DestroyAll(const std::vector<MagicEffectOrbitOrb*>& orbs) {
        // An orb may have ended before the clean-up, so the dead ones are passed over.
        for (MagicEffectOrbitOrb* o : orbs)
            if (eng::IsAlive(o)) eng::Destroy(o->gameObject());
    }

    WeaponOrbitOrb* weapon = nullptr;
};

// ---- attacks --------------------------------------------------------------------------------

TEST_F(WeaponOrbitOrbTest, OneOrbPerOccurrenceOfTheLettersAndOneMoreForLongWordsOnceExtended) {
    struct Case {
        const char* word;
        bool extend;
        int orbs;
    };
    // "banana" holds three 'a' and two 'n', which makes 5. The extra orb depends on the word's
    // length alone: "zzzzzzz" matches no letter and still gives one, while the short "xyz" gives
    // none.
    const Case cases[] = {
        {"banana", false, 5},  {"banana", true, 5},  // six letters: no extra orb
        {"bananas", false, 5}, {"bananas", true, 6}, // seven letters: one extra
        {"xyz", true, 0},      {"zzzzzzz", true, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.word) + (k.extend ? " extended" : ""));
        eng::logging::BeginCapture();
        weapon->isExtend = k.extend;
        game::EnemyBase* e = WordEnemy(k.word);
        // Destroyed orbs of earlier cases can still be listed, so the growth of the list is
        // checked, not its size.
        size_t listed = weapon->OrbList().size();
        std::vector<MagicEffectOrbitOrb*> orbs = AttackOnce(e);
        EXPECT_EQ(static_cast<int>(orbs.size()), k.orbs);
        EXPECT_EQ(weapon->OrbList().size(), listed + orbs.size());
        EXPECT_TRUE(eng::logging::CapturedContains("オーブ生成数：" + std::to_string(k.orbs) + "個", eng::LogLevel::Info));
        DestroyAll(orbs);
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

TEST_F(WeaponOrbitOrbTest, TheOrbsOfAnAttackStartTogetherOnTheEnemyFacingAwayFromThePlayer) {
    weapon->speed = 99;  // only super orbs read it
    game::EnemyBase* e = WordEnemy("nan", {4, 4, 0});
    std::vector<MagicEffectOrbitOrb*> orbs = AttackOnce(e);
    ASSERT_EQ(orbs.size(), 3u);
    for (MagicEffectOrbitOrb* o : orbs) {
        eng::Vec3 p = o->transform()->position();
        EXPECT_NEAR(p.x, 4, 1e-4);
        EXPECT_NEAR(p.y, 4, 1e-4);
        // From {0, 0, 0} to {4, 4, 0} is up and to the right. Angles count anticlockwise from
        // straight up, so that is -45, or 315. AngleGap is used because the same facing may be
        // read as either.
        EXPECT_NEAR(AngleGap(o->transform()->eulerAngles().z, 315), 0, 1e-2);
        EXPECT_EQ(o->TargetEnemy(), e);
        EXPECT_TRUE(o->IsAttack());
        EXPECT_FLOAT_EQ(o->damageCorrection, 1);
        EXPECT_FLOAT_EQ(o->Lifetime(), 4);
        EXPECT_FLOAT_EQ(o->Speed(), 40);  // the template's speed
        EXPECT_FALSE(o->IsExplotionMode());
        EXPECT_EQ(o->weapon.Get(), weapon);
    }
}

TEST_F(WeaponOrbitOrbTest, EveryTwentiethOrbAcrossAttacksIsASuperOrbInTheSuperModes) {
    struct Case {
        Mode mode;
        bool supers;
        bool explode;
    };
    const Case cases[] = {
        {Mode::Normal, false, false},
        {Mode::Super, true, false},
        {Mode::Explotion, false, true},
        {Mode::Double, true, true},
    };
    // With 'a' as the one letter, "aaaaaaa" gives seven orbs an attack, which does not divide 20.
    // The 20th orb is thus the sixth of the third attack and the 40th the fifth of the sixth, so
    // the count has to carry over between attacks.
    weapon->conditionChars = {'a'};
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumName(k.mode));
        weapon->modeType = k.mode;
        // A super mode leaves a remainder in the count, which would shift the super orbs of the
        // next case.
        weapon->orbCount = 0;
        game::EnemyBase* e = WordEnemy("aaaaaaa");  // seven orbs an attack
        std::vector<MagicEffectOrbitOrb*> orbs;
        for (int i = 0; i < 6; ++i) {
            std::vector<MagicEffectOrbitOrb*> more = AttackOnce(e);
            orbs.insert(orbs.end(), more.begin(), more.end());
        }
        ASSERT_EQ(orbs.size(), 42u);
        for (size_t i = 0; i < orbs.size(); ++i) {
            SCOPED_TRACE(i);
            // Index 19 is the 20th orb and 39 the 40th. A super orb has twice the damage and one
            // and a half times the weapon's speed and lifetime: 40 x 1.5 = 60 and 4 x 1.5 = 6.
            bool super = k.supers && (i == 19 || i == 39);
            EXPECT_FLOAT_EQ(orbs[i]->damageCorrection, super ? 2.0f : 1.0f);
            EXPECT_FLOAT_EQ(orbs[i]->Speed(), super ? 60.0f : 40.0f);
            EXPECT_FLOAT_EQ(orbs[i]->Lifetime(), super ? 6.0f : 4.0f);
            EXPECT_EQ(orbs[i]->IsExplotionMode(), k.explode);
        }
        // The count restarts at each super orb, so 42 orbs leave 42 - 40 = 2. Outside the super
        // modes orbs are not counted.
        EXPECT_EQ(weapon->orbCount, k.supers ? 2 : 0);
        DestroyAll(orbs);
        eng::Destroy(e->gameObject());
        Frames(1);
    }
}

TEST_F(WeaponOrbitOrbTest, AnEndlessWeaponsSuperOrbStaysEndless) {
    weapon->conditionChars = {'a'};
    weapon->lifeTime = -1;
    weapon->modeType = Mode::Super;
    // With 19 already counted, the single orb of the word "a" is the 20th.
    weapon->orbCount = 19;
    std::vector<MagicEffectOrbitOrb*> orbs = AttackOnce(WordEnemy("a"));
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_FLOAT_EQ(orbs[0]->damageCorrection, 2);
    // A negative lifetime means no end, so it must not be scaled like a real one: -1 x 1.5 would
    // give -1.5.
    EXPECT_FLOAT_EQ(orbs[0]->Lifetime(), -1);
}

// ---- the orb list and the player's death --------------------------------------------------------

TEST_F(WeaponOrbitOrbTest, ADestroyedOrbStaysListedUntilTheNextFiveSecondPass) {
    // The weapon's first pass ran on its first frame, the frame before this one.
    weapon->lifeTime = -1;
    // An endless lifetime keeps the second orb alive through the 300 frames of the interval, so
    // the later drop from 2 to 1 comes from the destroyed orb alone.
    std::vector<MagicEffectOrbitOrb*> orbs = AttackOnce(WordEnemy("an"));
    ASSERT_EQ(orbs.size(), 2u);
    eng::Destroy(orbs[0]->gameObject());
    Frames(1);
    ASSERT_EQ(weapon->OrbList().size(), 2u);
    // Two frames have passed since the first pass: the next one comes 298 frames from now.
    Frames(297);
    EXPECT_EQ(weapon->OrbList().size(), 2u);
    Frames(1);
    ASSERT_EQ(weapon->OrbList().size(), 1u);
    EXPECT_EQ(weapon->OrbList()[0].Get(), orbs[1]);
}

TEST_F(WeaponOrbitOrbTest, ThePlayersDeathEndsThePruningAndClearsTheFieldOfOrbs) {
    weapon->modeType = Mode::Explotion;
    std::vector<eng::Ref<MagicEffectOrbitOrb>> orbs;
    // The orbs are held as Refs because DisableAttack destroys them, and the test has to see that
    // they are gone.
    for (MagicEffectOrbitOrb* o : AttackOnce(WordEnemy("nana"))) orbs.emplace_back(o);
    ASSERT_EQ(orbs.size(), 4u);
    Frames(1);  // the orbs' first frame arms their explosions
    eng::Destroy(orbs[0]->gameObject());
    // Blasts and orbs are both MagicEffectBase objects, so the three orbs still alive are taken
    // off the total. No frame runs from here to the end, so no blast can expire between the
    // counts.
    size_t blasts = eng::World::Get().FindObjectsOfType<game::MagicEffectBase>().size() - 3;
    EXPECT_EQ(blasts, 1u);
    // The orb destroyed above is still listed at this point. Its entry must not bring a second
    // blast, which is why the final count is 4 and not 5.
    weapon->DisableAttack();
    EXPECT_FALSE(weapon->IsListChecking());
    for (auto& o : orbs) EXPECT_FALSE(o);
    // Every orb that ended left its one explosion.
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<game::MagicEffectBase>().size(), 4u);
}

// ---- level-up cards -----------------------------------------------------------------------------

TEST_F(WeaponOrbitOrbTest, LevelUpCardsApplyTheBaseThenTheOrbValues) {
    struct Case {
        const char* name;
        U first;
        float p;
        U second;
        float lifeTime;
        bool extend;
        float damage;
        int32_t kills;
        bool error;
    };
    // Lifetime and damage cards add a share of the present value: 4 x 1.5 = 6, 6 x 1.5 = 9 and 4 x
    // 1.25 = 5. Kills are added as they are, 0 + 10. The range card changes none of the values and
    // logs an error.
    const Case cases[] = {
        {"lifetime", U::lifeTime, 0.5f, U::none, 6, false, 6, 0, false},
        {"extra orb", U::unique, 0, U::none, 4, true, 6, 0, false},
        {"damage", U::damage, 0.5f, U::none, 4, false, 9, 0, false},
        {"kill count", U::killCount, 10, U::none, 4, false, 6, 10, false},
        {"the second entry is not read", U::lifeTime, 0.25f, U::criticalMulti, 5, false, 6, 0, false},
        {"unhandled", U::range, 0.5f, U::none, 4, false, 6, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        // The weapon is shared by the cases, so the fields a card can change are set back first;
        // otherwise one case's gain would be the next one's base.
        weapon->lifeTime = 4;
        weapon->isExtend = false;
        weapon->damages = {{game::ElementType::electric, 6}};
        weapon->SetKillCount(0);
        int32_t upgrades = weapon->UpgradeCount();
        weapon->Upgrade({k.first, k.p}, {k.second, 20});
        // The upgrade is counted even when the card is one the weapon does not handle.
        EXPECT_EQ(weapon->UpgradeCount(), upgrades + 1);
        EXPECT_FLOAT_EQ(weapon->lifeTime, k.lifeTime);
        EXPECT_EQ(weapon->isExtend, k.extend);
        EXPECT_FLOAT_EQ(weapon->damages[0].value, k.damage);
        EXPECT_EQ(weapon->KillCount(), k.kills);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
    }
}

// ---- evolution ----------------------------------------------------------------------------------

TEST_F(WeaponOrbitOrbTest, ExtensionStepsMoveTheModeForwardAndRestartTheSuperOrbCount) {
    struct Case {
        Mode from;
        std::vector<float> steps;
        Mode to;
        int32_t orbCount;
    };
    // A 1 adds super orbs and an 11 adds explosions; holding both is Double, in either order. A 1
    // also restarts the count, even when the mode stays as it was. Other numbers, such as 2, leave
    // mode and count alone.
    const Case cases[] = {
        {Mode::Normal, {1}, Mode::Super, 0},
        {Mode::Normal, {11}, Mode::Explotion, 7},
        {Mode::Normal, {1, 11}, Mode::Double, 0},
        {Mode::Normal, {11, 1}, Mode::Double, 0},
        {Mode::Super, {1}, Mode::Super, 0},
        {Mode::Explotion, {11}, Mode::Explotion, 7},
        {Mode::Double, {11}, Mode::Double, 7},
        {Mode::Double, {1}, Mode::Double, 0},
        {Mode::Normal, {2}, Mode::Normal, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumName(k.from) + " with " + std::to_string(k.steps.size()) + " steps");
        weapon->modeType = k.from;
        // Starting from 7 tells a restarted count (0) from an untouched one (7).
        weapon->orbCount = 7;
        for (float p : k.steps) weapon->EvolutionComplete(Step({Upgrade(E::extension, p)}));
        EXPECT_EQ(weapon->modeType, k.to);
        EXPECT_EQ(weapon->orbCount, k.orbCount);
    }
}

TEST_F(WeaponOrbitOrbTest, OtherEvolutionUpgradesChangeDamageSpeedAndLifetimeOnly) {
    weapon->damages = {{game::ElementType::electric, 6}};
    weapon->multiLaunchCount = 1;
    // A non-zero kill count is needed to see that an evolution sets it back to 0.
    weapon->SetKillCount(70);
    weapon->EvolutionComplete(Step({
        Upgrade(E::damage, 5, game::ElementType::electric),
        Upgrade(E::damage, 6, game::ElementType::explosive),
        Upgrade(E::speed, 30),
        Upgrade(E::duration, 50),
        Upgrade(E::chance, 25),
        Upgrade(E::range, 30),
        Upgrade(E::attackCount, 2),
        Upgrade(E::none, 1),
    }));
    // A damage upgrade is added to the roll of its own element, 6 + 5 = 11 for electric. No
    // explosive roll exists yet, so that one is appended as a second entry.
    ASSERT_EQ(weapon->damages.size(), 2u);
    EXPECT_FLOAT_EQ(weapon->damages[0].value, 11);
    EXPECT_EQ(weapon->damages[1].elementType, game::ElementType::explosive);
    EXPECT_FLOAT_EQ(weapon->damages[1].value, 6);
    // Speed and duration are percentages: 40 x 1.3 = 52 and 4 x 1.5 = 6.
    EXPECT_FLOAT_EQ(weapon->speed, 52);
    EXPECT_FLOAT_EQ(weapon->lifeTime, 6);
    // The chance, range and attackCount entries leave no trace: no added effect, and the launch
    // count stays at 1.
    EXPECT_TRUE(weapon->addEffects.empty());
    EXPECT_EQ(weapon->multiLaunchCount, 1);
    EXPECT_EQ(weapon->modeType, Mode::Normal);
    EXPECT_EQ(weapon->KillCount(), 0);
    EXPECT_EQ(weapon->EvoCount(), 1);
}

TEST_F(WeaponOrbitOrbTest, TheTreesCardsDoWhatTheySay) {
    auto tree = eng::DataAssets::Get<game::EvolutionTree>("orbit_orb");
    ASSERT_NE(tree, nullptr);
    // The routes are read by position, so their order in the data matters: super orbs first,
    // explosions second. The size checks keep the indexing below in range.
    ASSERT_EQ(tree->tree.size(), 2u);
    const game::EvolutionRoute& super = tree->tree[0];
    const game::EvolutionRoute& blast = tree->tree[1];
    ASSERT_EQ(super.route.size(), 3u);
    ASSERT_EQ(blast.route.size(), 3u);
    weapon->damages = {{game::ElementType::electric, 6}};

    weapon->EvolutionComplete(super.route[0]);  // super orbs
    EXPECT_EQ(weapon->modeType, Mode::Super);
    // Taking the first step of both routes combines them, so the mode becomes Double instead of
    // switching from one to the other.
    weapon->EvolutionComplete(blast.route[0]);  // volatile orbs
    EXPECT_EQ(weapon->modeType, Mode::Double);
    weapon->EvolutionComplete(super.route[1]);  // swift super orbs
    EXPECT_FLOAT_EQ(weapon->speed, 52);
    EXPECT_EQ(weapon->EvoCount(), 3);

    // The rest of both routes (the evolution count stays at its top).
    weapon->lifeTime = 4;
    // Steps taken once the count has reached its top still change the weapon; here 4 x 1.3 = 5.2.
    weapon->EvolutionComplete(blast.route[1]);  // lasting orbs
    EXPECT_FLOAT_EQ(weapon->lifeTime, 5.2f);
    weapon->EvolutionComplete(super.route[2]);  // storm core: onto the orbs' own electric roll
    weapon->EvolutionComplete(blast.route[2]);  // blast core: a second, explosive roll
    // The element decides where a core's damage goes: the electric one raises the existing 6 to
    // 11, the explosive one becomes a new entry.
    ASSERT_EQ(weapon->damages.size(), 2u);
    EXPECT_FLOAT_EQ(weapon->damages[0].value, 11);
    EXPECT_EQ(weapon->damages[1].elementType, game::ElementType::explosive);
    EXPECT_EQ(weapon->EvoCount(), game::WeaponBase::evolutionMax);
}

}  // namespace
