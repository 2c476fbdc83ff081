// The readers and parts every object template builds from: fallbacks and their logs, the common
// weapon values, and the one-shot burst that removes itself.
#include "scene/TemplateKit.h"

#include <gtest/gtest.h>

#include "Player/TimedEffect.h"
#include "Player/Weapon/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using game::ElementType;
using game::WeaponType;

class TemplateKitTest : public test::EngineFixture {};

TEST_F(TemplateKitTest, ValuesFallBackWhenAbsentAndLogOnlyWhenUnreadable) {
    const json v = {{"speed", 4.5f}, {"name", 3}};
    EXPECT_EQ(game::ValueOr<float>(v, "speed", 1.0f), 4.5f);
    EXPECT_EQ(game::ValueOr<float>(v, "missing", 1.0f), 1.0f);
    EXPECT_EQ(game::ValueOr<float>(json(), "speed", 2.0f), 2.0f);  // a template without values
    EXPECT_FALSE(eng::logging::CapturedContains("template value", eng::LogLevel::Error));

    EXPECT_EQ(game::ValueOr<std::string>("Orb", v, "name", "plain"), "plain");
    EXPECT_TRUE(eng::logging::CapturedContains("Orb: template value \"name\": unreadable", eng::LogLevel::Error));
}

TEST_F(TemplateKitTest, EnumsReadByNameOrNumberAndFallBackOnUnknownNames) {
    const json v = {{"byName", "electric"}, {"byNumber", 3}, {"unknown", "plasma"}};
    EXPECT_EQ(game::EnumOr(v, "byName", ElementType::kinetic), ElementType::electric);
    EXPECT_EQ(game::EnumOr(v, "byNumber", ElementType::kinetic), static_cast<ElementType>(3));
    EXPECT_EQ(game::EnumOr(v, "missing", ElementType::heat), ElementType::heat);
    EXPECT_FALSE(eng::logging::CapturedContains("template value", eng::LogLevel::Error));
    EXPECT_EQ(game::EnumOr(v, "unknown", ElementType::heat), ElementType::heat);
    EXPECT_TRUE(eng::logging::CapturedContains("\"unknown\": not a known name, heat is used", eng::LogLevel::Error));
}

TEST_F(TemplateKitTest, PointsTakeTwoOrThreeNumbers) {
    struct Case {
        json value;
        eng::Vec3 expected;
        bool logged;
    };
    const eng::Vec3 fallback{1, 2, 3};
    const Case cases[] = {
        {json::array({4, 5}), {4, 5, 3}, false},  // z stays the fallback's
        {json::array({4, 5, 6}), {4, 5, 6}, false},
        {json::array({4}), fallback, true},
        {json::array({4, "x", 6}), fallback, true},
        {json("4, 5"), fallback, true},
    };
    for (const Case& c : cases) {
        eng::logging::BeginCapture();
        EXPECT_EQ(game::VecOr(json{{"at", c.value}}, "at", fallback), c.expected) << c.value.dump();
        EXPECT_EQ(eng::logging::CapturedContains("template value \"at\"", eng::LogLevel::Error), c.logged)
            << c.value.dump();
    }
}

TEST_F(TemplateKitTest, WeaponValuesKeepTheKindsOwnPaceAndElementWhenTheTemplateNamesNone) {
    eng::TemplateInfo info{"TestWeapon",
                           {{"weaponName", "Test"},
                            {"conditionType", "include"},
                            {"conditionChars", "ab"},
                            {"damages", json::array({{{"value", 4.0f}}, {{"elementType", "heat"}, {"value", 2.0f}}})},
                            {"addEffects", json::array({{{"effectType", "bleeding"}, {"chanceValue", 10.0f}}})}},
                           {}};
    auto* weapon = eng::GameObject::Create("w")->AddComponent<game::WeaponBase>();
    weapon->attackInterval = 0.7f;
    weapon->multiLaunchCount = 3;
    game::ReadWeaponValues(info, weapon, WeaponType::fireball, "Effect", ElementType::electric);
    EXPECT_EQ(weapon->type, WeaponType::fireball);
    EXPECT_EQ(weapon->weaponName, "Test");
    EXPECT_EQ(weapon->magicEffect, "Effect");
    EXPECT_EQ(weapon->conditionType, game::ConditionType::include);
    EXPECT_EQ(weapon->conditionChars, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(weapon->attackInterval, 0.7f);
    EXPECT_EQ(weapon->multiLaunchCount, 3);
    ASSERT_EQ(weapon->damages.size(), 2u);
    EXPECT_EQ(weapon->damages[0].elementType, ElementType::electric);
    EXPECT_EQ(weapon->damages[1].elementType, ElementType::heat);
    ASSERT_EQ(weapon->addEffects.size(), 1u);
    EXPECT_EQ(weapon->addEffects[0].effectType, game::AddEffectType::bleeding);
    EXPECT_EQ(weapon->addEffects[0].chanceValue, 10.0f);
    EXPECT_FALSE(eng::logging::CapturedContains("TestWeapon", eng::LogLevel::Error));
}

TEST_F(TemplateKitTest, AMissingWeaponParameterIsLoggedNamingTheTemplate) {
    eng::TemplateInfo info{"TestWeapon", {{"param", "no_such_weapon"}}, {}};
    auto* weapon = eng::GameObject::Create("w")->AddComponent<game::WeaponBase>();
    game::ReadWeaponValues(info, weapon, WeaponType::fireball, "Effect");
    EXPECT_EQ(weapon->weaponParam, nullptr);
    EXPECT_TRUE(
        eng::logging::CapturedContains("TestWeapon: no weapon values \"no_such_weapon\"", eng::LogLevel::Error));
}

TEST_F(TemplateKitTest, ABurstPlaysOnceAndRemovesItsObjectASecondLater) {
    game::RegisterTemplate("TestBurst", [](const eng::TemplateInfo& info) {
        return game::BuildBurst(info, {eng::Color::White(), 9, 2.0f, 0.1f, 0.45f, 0.15f});
    });
    eng::Ref<eng::GameObject> burst = eng::Templates::Instantiate("TestBurst");
    ASSERT_TRUE(burst);
    auto* ps = burst->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->loop);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 9);
    EXPECT_EQ(ps->startLifetime, 0.45f);
    EXPECT_EQ(ps->radius, 0.15f);
    ASSERT_NE(burst->GetComponent<game::TimedEffect>(), nullptr);
    Seconds(0.9);
    EXPECT_TRUE(burst);
    Seconds(0.2);
    EXPECT_FALSE(burst);
}

}  // namespace
