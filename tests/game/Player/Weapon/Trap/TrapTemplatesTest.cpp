/*
 * Builds each effect template by name and inspects the resulting object: which component it
 * carries, whether its hierarchy has colliders, and how its parts are linked. The second test
 * gathers the colliders of all six effects and asks CanMeet about every pair, then repeats the
 * question against an enemy and a kill zone. Both tests get their colliders from the same
 * recursive walk over the transform tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectFireball.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVolt.h"
#include "Player/Weapon/MagicEffect/MagicEffectMineVoltExplosion.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrap.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBlade.h"
#include "Player/Weapon/MagicEffect/MagicEffectTornadeTrapBladeBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutter.h"
#include "Player/Weapon/MagicEffect/MagicEffectWindCutterBladeBody.h"
#include "TrapTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "scene/PlayerTemplates.h"

namespace {

class TrapTemplatesTest : public test::TrapFixture {
protected:
    // Every collider of a built template and of its children.
    static std::vector<eng::Collider2D*> Colliders(eng::GameObject* root) {
        std::vector<eng::Collider2D*> out;
        // A std::function rather than a plain auto lambda, because the walk calls itself by name
        // for each child.
        std::function<void(eng::Transform*)> walk = [&](eng::Transform* t) {
            for (eng::Collider2D* c : t->gameObject()->GetComponents<eng::Collider2D>()) out.push_back(c);
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(root->transform());
        return out;
    }
};

TEST_F(TrapTemplatesTest, EffectTemplatesBuildTheirEffectWithATrigger) {
    struct Case {
        const char* name;
        std::function<bool(eng::GameObject*)> carries;
    };
    const Case cases[] = {
        {game::kFireballTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectFireball>() != nullptr; }},
        {game::kMineVoltTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectMineVolt>() != nullptr; }},
        {game::kMineVoltExplosionTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectMineVoltExplosion>() != nullptr; }},
        {game::kTornadeTrapTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectTornadeTrap>() != nullptr; }},
        {game::kWindCutterTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectWindCutter>() != nullptr; }},
        {game::kWindCutterBladeBodyTemplate,
         [](eng::GameObject* g) { return g->GetComponent<game::MagicEffectWindCutterBladeBody>() != nullptr; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::GameObject* go = eng::Templates::Instantiate(k.name);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(k.carries(go));
        // Colliders may sit on a child object, so the whole hierarchy is searched instead of the
        // root alone.
        EXPECT_FALSE(Colliders(go).empty());
        eng::Destroy(go);
    }
    // The mine and the trap are wired to their parts.
    auto* mine = eng::Templates::Instantiate(game::kMineVoltTemplate)->GetComponent<game::MagicEffectMineVolt>();
    EXPECT_TRUE(mine->circleDraw && mine->circleParticle && mine->circleCollider);
    // The explosion is held as a template name, so it has to resolve to a registered template.
    EXPECT_TRUE(eng::Templates::Exists(mine->explosion));
    auto* trap = eng::Templates::Instantiate(game::kTornadeTrapTemplate)->GetComponent<game::MagicEffectTornadeTrap>();
    EXPECT_TRUE(trap->blade);
    EXPECT_EQ(trap->body.size(), 3u);
    // The three bodies hang under the blade, so turning the blade's transform carries them round
    // with it.
    for (auto& body : trap->body) EXPECT_EQ(body->transform()->parent(), trap->blade->transform());
}

// Effects meet enemies and kill zones but not one another, whichever kind they are.
TEST_F(TrapTemplatesTest, EffectsNeverPairWithOtherEffects) {
    std::vector<eng::Collider2D*> effects;
    for (const char* name :
         {game::kFireballTemplate, game::kMineVoltTemplate, game::kMineVoltExplosionTemplate,
          game::kTornadeTrapTemplate, game::kWindCutterTemplate, game::kWindCutterBladeBodyTemplate}) {
        // The built objects are not destroyed here, because the pair loops below still use their
        // colliders.
        for (eng::Collider2D* c : Colliders(eng::Templates::Instantiate(name))) effects.push_back(c);
    }
    game::EnemyBase* enemy = Standing({0, 0, 0});
    std::vector<eng::Collider2D*> others = Colliders(enemy->gameObject());
    for (eng::Collider2D* c : Colliders(eng::Templates::Instantiate(game::kKillZoneTemplate))) others.push_back(c);
    // Without a minimum count the second inner loop could pass by having hardly anything to
    // compare.
    ASSERT_GE(others.size(), 3u);
    for (eng::Collider2D* a : effects) {
        // The inner loop starts from the first effect again, so each pair is asked in both
        // directions and each collider is also asked about itself. Two objects of the same
        // template are therefore held to the same rule as two different ones.
        for (eng::Collider2D* b : effects)
            EXPECT_FALSE(a->CanMeet(*b)) << a->gameObject()->name << " / " << b->gameObject()->name;
        for (eng::Collider2D* b : others)
            EXPECT_TRUE(a->CanMeet(*b)) << a->gameObject()->name << " / " << b->gameObject()->name;
    }
}

}  // namespace
