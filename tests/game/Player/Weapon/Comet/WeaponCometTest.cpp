/*
 * Drives a comet weapon through its attack cycle frame by frame and checks what it places, when it
 * places it and how upgrades change it. The cycle has two alternating states: a wait of one attack
 * interval, then a marker on the field whose end starts the next wait. Most tests build a loose
 * weapon, set its fields before its first frame, advance scaled time and then look up the live
 * markers in the world. Fixed rolls stand in for chance where a position matters, and error paths
 * are checked through captured log text.
 */
#include "Player/Weapon/WeaponComet.h"

#include <gtest/gtest.h>

#include "CometTestSupport.h"
#include "Player/Weapon/MagicEffect/LineCircleDraw.h"
#include "core/LevelUpItem.h"
#include "core/WeaponParameter.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace {

using game::LevelUpItemUpgradeData;
using game::LevelUpUpgradeType;
using game::MagicEffectComet;
using game::WeaponComet;

// Builds one upgrade entry from a type and its amount. For range, attack rate and damage the
// amount is a fraction to add, so 0.2 means 20 percent more; for a kill count it is the number
// itself.
LevelUpItemUpgradeData Card(LevelUpUpgradeType type, float p) {
    LevelUpItemUpgradeData d;
    d.upgradeType = type;
    d.upgradeParamater = p;
    return d;
}

class WeaponCometTest : public test::CometFixture {
protected:
    // A loose weapon whose first frame has run; its first marker follows one attack interval later.
    WeaponComet* Started(eng::Vec3 at = {}, float interval = 1.0f) {
        WeaponComet* w = LooseComet(at);
        if (!w) return nullptr;
        // The interval has to be in place before the first frame runs, because that frame begins
        // the first wait.
        w->attackInterval = interval;
        Frames(1);
        // Read after the first frame, so that RunUntil measures from the moment the wait began and
        // not from the creation of the weapon.
        startTime = eng::Time::time();
        return w;
    }
    // Runs frames until `seconds` after the weapon's start step.
    void RunUntil(double seconds) {
        while (eng::Time::time() - startTime < seconds - 1e-4) Frames(1);
    }
    // Records a failure when the number of live markers is not exactly one, yet still returns the
    // first if there are several. The result can be null, and the fatal gtest assertions don't
    // work in a function that returns a value, so callers check the pointer with ASSERT_NE before
    // using it.
    static MagicEffectComet* OnlyMarker() {
        auto markers = Markers();
        EXPECT_EQ(markers.size(), 1u);
        return markers.empty() ? nullptr : markers.front();
    }

    // Scaled time at the end of the weapon's first frame. Started sets it, so RunUntil is
    // meaningful only after Started.
    float startTime = 0;
};

// ---- the template -----------------------------------------------------------------------------

TEST_F(WeaponCometTest, TheTemplateIsACometWeaponWithTheCometValues) {
    WeaponComet* w = LooseComet();
    ASSERT_NE(w, nullptr);
    Frames(1);
    EXPECT_EQ(w->Type(), game::WeaponType::comet);
    EXPECT_EQ(w->WeaponName(), "Comet");
    EXPECT_EQ(w->magicEffect, game::kCometMarkerTemplate);
    ASSERT_NE(w->weaponParam, nullptr);
    ASSERT_FALSE(w->damages.empty());
    EXPECT_FLOAT_EQ(w->damages[0].value, w->weaponParam->Damage);
    EXPECT_FLOAT_EQ(w->criticalMultiplier, w->weaponParam->CriticalMultiplier);
    ASSERT_NE(w->BoxCollider(), nullptr);
    EXPECT_GT(w->BoxCollider()->size.x, 0);
    EXPECT_GT(w->range, 0);
    EXPECT_GT(w->spawnRate, 0);
    // The same values are read a second time through the template's name instead of a live weapon,
    // and both routes have to agree on type, name and icon.
    auto values = game::ReadWeaponTemplate(game::kWeaponCometTemplate);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->type, game::WeaponType::comet);
    EXPECT_EQ(values->weaponName, "Comet");
    EXPECT_EQ(values->weaponIcon, w->Icon());
}

// ---- the cycle --------------------------------------------------------------------------------

TEST_F(WeaponCometTest, TheFirstMarkerComesOneAttackIntervalAfterTheStart) {
    WeaponComet* w = Started({}, 1.5f);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(w->IsWaiting());
    // Stops one frame of 1/60 s short of the interval. Together with the single frame that
    // follows, this pins the marker to the exact frame at 1.5 s, neither earlier nor later.
    RunUntil(1.5 - 1.0 / 60);
    EXPECT_TRUE(Markers().empty());
    Frames(1);
    MagicEffectComet* m = OnlyMarker();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->weapon.Get(), w);
    EXPECT_FALSE(w->IsWaiting());
}

// The expected position is the weapon's position plus the box offset plus one roll per axis from 0
// to the box size. The offset is thus the low corner of the area and not its centre. For the far
// corner, x is 1 - 3 + 6 = 4 and y is -4 - 1 + 8 = 3, while z stays at the weapon's 0.5.
TEST_F(WeaponCometTest, MarkersLandInTheBoxFromItsOffsetTowardsPlusXAndPlusY) {
    struct Case {
        const char* name;
        eng::Vec3 weaponAt;
        eng::Vec2 offset, size;
        float r1, r2;
        eng::Vec3 expected;
    };
    const Case cases[] = {
        {"far corner", {1, -4, 0.5f}, {-3, -1}, {6, 8}, 6, 8, {4, 3, 0.5f}},
        {"near corner", {1, -4, 0}, {-3, -1}, {6, 8}, 0, 0, {-2, -5, 0}},
        {"inside", {0, 0, 0}, {-3, -1}, {6, 8}, 2.5f, 0.5f, {-0.5f, -0.5f, 0}},
        {"box of size zero", {2, 3, 0}, {0.5f, -1}, {0, 0}, 0, 0, {2.5f, 2, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::KeyedRandom& random = Script();
        // The scripted rolls are keyed by their bounds, so these must equal the size given to the
        // box below. With a box of size zero both axes share the bounds 0 to 0, which does no harm
        // because both rolls are 0.
        random.Floats(0, k.size.x, {k.r1});
        random.Floats(0, k.size.y, {k.r2});
        WeaponComet* w = LooseComet(k.weaponAt);
        ASSERT_NE(w, nullptr);
        auto* box = w->GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        box->offset = k.offset;
        box->size = k.size;
        w->attackInterval = 0.5f;
        Frames(1);
        Seconds(0.5);
        MagicEffectComet* m = OnlyMarker();
        ASSERT_NE(m, nullptr);
        eng::Vec3 at = m->transform()->position();
        EXPECT_NEAR(at.x, k.expected.x, 1e-4);
        EXPECT_NEAR(at.y, k.expected.y, 1e-4);
        EXPECT_NEAR(at.z, k.expected.z, 1e-4);
        // Marker and weapon both go before the next case, since OnlyMarker counts across the whole
        // world and a leftover would make it fail.
        eng::Destroy(m->gameObject());
        eng::Destroy(w->gameObject());
        Frames(1);
    }
}

// One range of 3.25 has to reach four places: the marker's own value, its trigger radius, the
// drawn outline and the scale of both effects. If one is missed, the area shown and the area that
// hits drift apart.
TEST_F(WeaponCometTest, ANewMarkerTakesTheWeaponsRangeAndRate) {
    WeaponComet* w = LooseComet();
    ASSERT_NE(w, nullptr);
    w->attackInterval = 0.5f;
    w->range = 3.25f;
    w->spawnRate = 45;
    Frames(1);
    Seconds(0.5);
    MagicEffectComet* m = OnlyMarker();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->Range(), 3.25f);
    EXPECT_FLOAT_EQ(m->GetComponent<eng::CircleCollider2D>()->radius, 3.25f);
    EXPECT_FLOAT_EQ(m->SpawnRate(), 45.0f);
    ASSERT_NE(m->circleDraw.Get(), nullptr);
    EXPECT_FLOAT_EQ(m->circleDraw->radius, 3.25f);
    // Point 0 of the outline is the top of the circle, so its height above the marker equals the
    // radius.
    eng::Vec3 top = m->circleDraw->GetComponent<eng::LineRenderer>()->GetPosition(0);
    EXPECT_NEAR(top.y - m->transform()->position().y, 3.25f, 1e-4);
    EXPECT_EQ(m->circleEffectWait->transform()->localScale(), (eng::Vec3{3.25f, 3.25f, 3.25f}));
    EXPECT_EQ(m->circleEffectActive->transform()->localScale(), (eng::Vec3{3.25f, 3.25f, 3.25f}));
}

// Traces a whole cycle: marker at 1 s, its start step one frame later, its end 2 s after that, and
// the next marker one interval after the end. The weapon's interval does not run while a marker is
// on the field.
TEST_F(WeaponCometTest, AnUntypedMarkerEndsAtItsTimeLimitAndTheNextFollowsOneIntervalLater) {
    WeaponComet* w = Started({}, 1.0f);
    ASSERT_NE(w, nullptr);
    Seconds(1.0);
    MagicEffectComet* first = OnlyMarker();
    ASSERT_NE(first, nullptr);
    // Set before the marker's start step has run, so the full two seconds still lie ahead.
    first->timeLimit = 2.0f;
    // The marker is destroyed during the test. The raw pointer would then dangle, whereas the Ref
    // turns false and can still be asked.
    eng::Ref<MagicEffectComet> firstRef = first;
    // The marker's start step runs on the frame after it was placed; its limit counts from there.
    Frames(1);
    Seconds(2.0 - 1.0 / 60);
    EXPECT_TRUE(firstRef);
    Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(w->IsWaiting());
    // Only ever one marker: none during the wait, the next one a whole interval after the end.
    Seconds(1.0 - 1.0 / 60);
    EXPECT_TRUE(Markers().empty());
    Frames(1);
    EXPECT_NE(OnlyMarker(), nullptr);
}

// The call comes halfway through a wait of 1 s. Three more seconds without a marker show that the
// wait was dropped for good and not merely delayed.
TEST_F(WeaponCometTest, DisableAttackDuringTheWaitCancelsTheNextMarker) {
    WeaponComet* w = Started({}, 1.0f);
    ASSERT_NE(w, nullptr);
    Seconds(0.5);
    w->DisableAttack();
    EXPECT_FALSE(w->IsWaiting());
    Seconds(3.0);
    EXPECT_TRUE(Markers().empty());
    // A second call on the ended wait changes nothing.
    w->DisableAttack();
    EXPECT_TRUE(Markers().empty());
}

// With a marker out there is no wait to cancel, so DisableAttack has no lasting effect here: the
// marker's end calls for the next wait as usual. Code that wants the weapon silent has to reckon
// with a marker still in play.
TEST_F(WeaponCometTest, DisableAttackLeavesAMarkerOnTheFieldToEndByItsOwnRules) {
    WeaponComet* w = Started({}, 1.0f);
    ASSERT_NE(w, nullptr);
    Seconds(1.0);
    MagicEffectComet* m = OnlyMarker();
    ASSERT_NE(m, nullptr);
    eng::Ref<MagicEffectComet> ref = m;
    m->timeLimit = 1.0f;
    w->DisableAttack();
    Frames(1);
    Seconds(1.0);
    EXPECT_FALSE(ref);
    // The marker's end starts a new cycle all the same.
    EXPECT_TRUE(w->IsWaiting());
    Seconds(1.0);
    EXPECT_NE(OnlyMarker(), nullptr);
}

// At 0.5 s the wait starts afresh, so the marker comes at 1.5 s and not at 1 s. A second wait
// running beside the first would show up as a marker at the 1 s check or as an extra one later.
TEST_F(WeaponCometTest, AnEndDuringAWaitRestartsTheWaitInsteadOfAddingACycle) {
    WeaponComet* w = Started({}, 1.0f);
    ASSERT_NE(w, nullptr);
    Seconds(0.5);
    w->AttackEnd();
    Seconds(0.5);
    EXPECT_TRUE(Markers().empty());
    Seconds(0.5);
    EXPECT_EQ(Markers().size(), 1u);
    Seconds(2.0);
    EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(WeaponCometTest, QueuedEnemiesNeverTriggerTheCometWeapon) {
    // An interval of 100 s keeps the weapon's own cycle out of the ten frames below, so a marker
    // seen there could only come from the Attack calls.
    WeaponComet* w = Started({}, 100.0f);
    ASSERT_NE(w, nullptr);
    game::EnemyBase* e = Standing({0, 3, 0});
    w->Attack({0, 0, 0}, e);
    w->Attack({0, 0, 0}, nullptr);
    Frames(10);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(Bodies().empty());
    EXPECT_TRUE(w->IsWaiting());
}

TEST_F(WeaponCometTest, OnThePlayerTheBoxIsMeasuredFromThePlayersPosition) {
    test::KeyedRandom& random = Script();
    MakePlayer(game::kWeaponCometTemplate);
    ASSERT_NE(player, nullptr);
    // The player moves after the weapon was attached, which shows that the position is read when
    // the marker is placed and not when the weapon is made.
    player->transform()->SetPosition({1, -4, 0});
    ASSERT_EQ(player->WeaponCount(), 1);
    auto* w = dynamic_cast<WeaponComet*>(player->WeaponList().front().Get());
    ASSERT_NE(w, nullptr);
    auto* box = w->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    eng::Vec2 offset = box->offset;
    eng::Vec2 size = box->size;
    // The box keeps its template values here, so the bounds of the scripted rolls are taken from
    // it. They have to be queued before the wait ends, because the rolls are made on placement.
    random.Floats(0, size.x, {1.0f});
    random.Floats(0, size.y, {2.0f});
    Seconds(w->attackInterval + 0.1);
    MagicEffectComet* m = OnlyMarker();
    ASSERT_NE(m, nullptr);
    eng::Vec3 at = m->transform()->position();
    EXPECT_NEAR(at.x, 1 + offset.x + 1.0f, 1e-4);
    EXPECT_NEAR(at.y, -4 + offset.y + 2.0f, 1e-4);
}

// ---- upgrades ---------------------------------------------------------------------------------

TEST_F(WeaponCometTest, UpgradesGrowRangeRateAndDamage) {
    // Range, rate and damage grow by a share of their current value: 2 x 1.2 = 2.4, 60 x 1.3 = 78
    // and 25 x 1.1 = 27.5. A type the weapon does not support logs an error and leaves the values
    // as they were, but it still counts as an upgrade.
    struct Case {
        const char* name;
        LevelUpUpgradeType type;
        float p;
        float range, rate, damage;
        int killCount;
        bool error;
    };
    // Starting from range 2, rate 60, damage 25.
    const Case cases[] = {
        {"range", LevelUpUpgradeType::range, 0.2f, 2.4f, 60, 25, 0, false},
        {"attack rate", LevelUpUpgradeType::attackRate, 0.3f, 2, 78, 25, 0, false},
        {"damage", LevelUpUpgradeType::damage, 0.1f, 2, 60, 27.5f, 0, false},
        {"kill count", LevelUpUpgradeType::killCount, 7, 2, 60, 25, 7, false},
        {"life time", LevelUpUpgradeType::lifeTime, 0.5f, 2, 60, 25, 0, true},
        {"critical chance", LevelUpUpgradeType::criticalChance, 5, 2, 60, 25, 0, true},
        {"none", LevelUpUpgradeType::none, 0, 2, 60, 25, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::logging::BeginCapture();
        WeaponComet* w = Started({}, 100.0f);
        ASSERT_NE(w, nullptr);
        w->range = 2;
        w->spawnRate = 60;
        w->damages[0].value = 25;
        float chance = w->criticalChance;
        // The second entry is never read by the comet weapon.
        w->Upgrade(Card(k.type, k.p), Card(LevelUpUpgradeType::range, 10));
        EXPECT_FLOAT_EQ(w->range, k.range);
        EXPECT_FLOAT_EQ(w->spawnRate, k.rate);
        EXPECT_FLOAT_EQ(w->damages[0].value, k.damage);
        EXPECT_EQ(w->KillCount(), k.killCount);
        EXPECT_FLOAT_EQ(w->criticalChance, chance);
        EXPECT_EQ(w->UpgradeCount(), 1);
        EXPECT_EQ(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error), k.error);
        eng::Destroy(w->gameObject());
    }
}

// Ties the game's card data to the weapon's code: a card whose upgrade type the weapon can't apply
// would log the error checked at the end. One weapon takes the cards in turn, so the count must
// reach seven.
TEST_F(WeaponCometTest, EveryCometCardOfTheGameIsHandled) {
    const char* cards[] = {"comet_heavier_rocks", "comet_meteor_storm", "comet_meteor_swarm",
                           "comet_molten_core",   "comet_starfall",     "comet_vast_impact",
                           "comet_wide_impact"};
    WeaponComet* w = Started({}, 100.0f);
    ASSERT_NE(w, nullptr);
    for (const char* id : cards) {
        SCOPED_TRACE(id);
        auto item = eng::DataAssets::Get<game::LevelUpItem>(id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->weapon, game::kWeaponCometTemplate);
        w->Upgrade(item->upgradeData1, item->upgradeData2);
    }
    EXPECT_FALSE(eng::logging::CapturedContains("エラーアイテム", eng::LogLevel::Error));
    EXPECT_EQ(w->UpgradeCount(), 7);
}

// A marker takes its range and rate when it is placed and keeps them. The first stays at 2 and 60
// while the weapon moves on to 2 x 1.5 = 3 and 60 x 2 = 120, which the second marker then shows.
TEST_F(WeaponCometTest, AnUpgradeReachesOnlyMarkersPlacedAfterIt) {
    WeaponComet* w = Started({}, 0.5f);
    ASSERT_NE(w, nullptr);
    w->range = 2;
    w->spawnRate = 60;
    Seconds(0.5);
    MagicEffectComet* first = OnlyMarker();
    ASSERT_NE(first, nullptr);
    first->timeLimit = 1.0f;
    eng::Ref<MagicEffectComet> firstRef = first;
    w->Upgrade(Card(LevelUpUpgradeType::range, 0.5f), {});
    w->Upgrade(Card(LevelUpUpgradeType::attackRate, 1.0f), {});
    EXPECT_FLOAT_EQ(first->Range(), 2.0f);
    EXPECT_FLOAT_EQ(first->SpawnRate(), 60.0f);
    // One frame for the marker's start step, 1 s for its limit and 0.5 s for the weapon's interval
    // lead up to the second marker.
    Frames(1);
    Seconds(1.0);
    ASSERT_FALSE(firstRef);
    Seconds(0.5);
    MagicEffectComet* second = OnlyMarker();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->Range(), 3.0f);
    EXPECT_FLOAT_EQ(second->SpawnRate(), 120.0f);
}

// ---- broken templates -------------------------------------------------------------------------

TEST_F(WeaponCometTest, WithoutItsBoxTheWeaponPlacesMarkersOnItselfAndSaysSo) {
    WeaponComet* w = LooseComet({2, 1, 0});
    ASSERT_NE(w, nullptr);
    // Removed before the weapon's first frame, so the weapon runs its whole cycle without a box.
    // It still attacks, with its own position as the fallback.
    eng::Destroy(w->GetComponent<eng::BoxCollider2D>());
    w->attackInterval = 0.5f;
    Frames(1);
    Seconds(0.5);
    MagicEffectComet* m = OnlyMarker();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform()->position(), (eng::Vec3{2, 1, 0}));
    EXPECT_TRUE(eng::logging::CapturedContains("no box to place comet markers in", eng::LogLevel::Error));
}

// The registered template yields a bare object without the marker component. The weapon must
// report this and destroy the object it created, or one stray object would pile up per attack. No
// new wait begins either, because there is no marker whose end could start it.
TEST_F(WeaponCometTest, AMarkerTemplateWithoutAMarkerIsReportedAndLeavesNothingBehind) {
    eng::Templates::Register("Test.NotAMarker", [](const eng::TemplateInfo& info) {
        return eng::GameObject::Create(info.name);
    });
    WeaponComet* w = LooseComet();
    ASSERT_NE(w, nullptr);
    w->magicEffect = "Test.NotAMarker";
    w->attackInterval = 0.5f;
    Frames(1);
    Seconds(0.6);
    EXPECT_TRUE(eng::logging::CapturedContains("carries no comet marker", eng::LogLevel::Error));
    EXPECT_EQ(eng::World::Get().Find("Test.NotAMarker"), nullptr);
    EXPECT_FALSE(w->IsWaiting());
}

}  // namespace
