/*
 * Checks the damage number that rises from a hit: its text and size, its random offset, its place
 * within the camera view, its timed rise and fade, and its reuse. Each test gets a pop-up, calls
 * Execute with the damage, position and critical flag, and in the timed tests steps frames. A
 * pop-up instantiated straight from the template is gone after its rise, while one obtained
 * through Take goes back to the shared pool and can be handed out again. Tests that need exact
 * positions queue the random offsets before Execute.
 */
#include "Enemy/DamegePopupEffect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EnemyTestSupport.h"
#include "engine/core/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"

namespace {

using game::DamegePopupEffect;
using game::DamegePopupPool;

class DamagePopupTest : public test::EnemyFixture {
protected:
    // Instantiates the template directly and so bypasses the pool; the pop-up is destroyed when
    // its rise ends instead of being put to rest.
    DamegePopupEffect* Make() {
        eng::GameObject* go = eng::Templates::Instantiate(game::kDamagePopupTemplate);
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<DamegePopupEffect>() : nullptr;
    }
};

// One hit and the look it should give. For example, 12.7 shows "12" whether critical or not, and
// 1e20, which no int32_t can hold, shows the largest one, 2147483647.
struct PopupCase {
    const char* name;
    float damage;
    bool critical;
    const char* shown;
    bool criticalSize;
};

// The number is the damage truncated towards zero; only critical hits change the size.
const PopupCase kPopupCases[] = {
    {"Truncated", 12.7f, false, "12", false},
    {"CriticalIsLarger", 12.7f, true, "12", true},
    {"Zero", 0.0f, false, "0", false},
    {"HugeSaturates", 1e20f, false, "2147483647", false},
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class PopupText : public DamagePopupTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupText, ShowsTheWholeDamage) {
    const PopupCase& c = GetParam();
    DamegePopupEffect* p = Make();
    // Read before Execute, because a critical hit overwrites the font size.
    float templateSize = p->GetComponent<eng::WorldText>()->fontSize;
    p->Execute(c.damage, {0, 0, 0}, c.critical);
    EXPECT_EQ(p->Text()->text, c.shown);
    EXPECT_EQ(p->Text()->fontSize, c.criticalSize ? DamegePopupEffect::kCriticalFontSize : templateSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupText, ::testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A hit at either side of the screen shows its whole number, however the offset falls.
TEST_F(DamagePopupTest, ANumberAtASideOfTheScreenShowsWhole) {
    auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->orthographicSize = 9.6f;
    cam->transform()->SetPosition({0, 0, -10});
    const eng::Rect view = cam->worldRect();
    for (float x : {view.x, view.x + view.width}) {
        // The offset is not scripted here, so each edge is tried twenty times to cover different
        // draws. Every other pop-up is critical, whose different font size changes the width that
        // has to fit.
        for (int i = 0; i < 20; ++i) {
            DamegePopupEffect* p = Make();
            p->Execute(88888, {x, 0, 0}, i % 2 == 0);
            eng::WorldText* t = p->Text();
            // The preferred width is in the text's own units; the world scale turns it into the
            // units of the view rectangle. Half of it reaches to either side of the centre.
            const float half = t->preferredWidth() * t->transform()->lossyScale().x * 0.5f;
            const float centre = p->transform()->position().x;
            EXPECT_GE(centre - half, view.x - 1e-4f) << "at x " << x;
            EXPECT_LE(centre + half, view.x + view.width + 1e-4f) << "at x " << x;
        }
    }
}

TEST_F(DamagePopupTest, RisesOneUnitFadingAndLeavesAfterTheRise) {
    test::KeyedRandom& random = Script();
    // The first draw is the x offset and the second the y offset. From (1, 2), x becomes 1 + 0.5 =
    // 1.5, and y becomes 2 - 0.25 plus a fixed lift of 2, which is 3.75.
    random.Floats(-1, 1, {0.5f, -0.25f});
    DamegePopupEffect* p = Make();
    // The reference turns false once the pop-up is destroyed, which the raw pointer cannot show.
    eng::Ref<DamegePopupEffect> ref = p;
    p->Execute(3, {1, 2, 0}, false);
    EXPECT_EQ(p->transform()->position(), (eng::Vec3{1.5f, 3.75f, 0}));

    // The rise takes 1.5 s: 90 frames, counting the first frame after the pop-up appeared.
    Frames(89);
    ASSERT_TRUE(ref);
    // The start height of 3.75 plus the one-unit rise gives 4.75; one frame before the end the
    // pop-up is already within the tolerance of it.
    EXPECT_NEAR(p->transform()->position().y, 4.75f, 1e-4f);
    float alpha = p->Text()->color.a;
    EXPECT_GT(alpha, 0.0f);  // the 2.25 s fade is still under way
    EXPECT_LT(alpha, 0.5f);
    // The 90th frame ends the rise and removes the pop-up, although its fade would last longer.
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(DamagePopupTest, TwoPopupsDrawTheirOwnOffsets) {
    test::KeyedRandom& random = Script();
    // The first pop-up takes the pair (-1, 1) and the second (1, -1). With the lift of 2 their
    // heights are 1 + 2 = 3 and -1 + 2 = 1, so a shared offset would fail here.
    random.Floats(-1, 1, {-1, 1, 1, -1});
    DamegePopupEffect* a = Make();
    DamegePopupEffect* b = Make();
    a->Execute(1, {0, 0, 0}, false);
    b->Execute(1, {0, 0, 0}, false);
    EXPECT_EQ(a->transform()->position(), (eng::Vec3{-1, 3, 0}));
    EXPECT_EQ(b->transform()->position(), (eng::Vec3{1, 1, 0}));
}

TEST_F(DamagePopupTest, AFinishedPopupRestsInThePoolAndComesBackWithTheTemplatesLook) {
    DamegePopupEffect* a = DamegePopupEffect::Take(game::kDamagePopupTemplate);
    ASSERT_NE(a, nullptr);
    const float templateSize = a->GetComponent<eng::WorldText>()->fontSize;
    const eng::Color templateColor = a->GetComponent<eng::WorldText>()->color;
    // A critical hit changes the font size, so a later reuse of this object shows whether the
    // template's size is restored.
    a->Execute(5, {0, 0, 0}, true);
    // A second hit while the first number still rises gets its own pop-up.
    DamegePopupEffect* b = DamegePopupEffect::Take(game::kDamagePopupTemplate);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    b->Execute(6, {0, 0, 0}, false);
    // Ninety frames cover the whole 1.5 s rise of both pop-ups.
    Frames(90);
    eng::Ref<DamegePopupEffect> ref = a;
    ASSERT_TRUE(ref);  // put away, not destroyed
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(a->Playing());
    EXPECT_EQ(DamegePopupPool::Instance()->RestingCount(game::kDamagePopupTemplate), 2u);

    DamegePopupEffect* again = DamegePopupEffect::Take(game::kDamagePopupTemplate);
    // Either resting pop-up may be handed out; the test does not depend on the pool's order.
    ASSERT_TRUE(again == a || again == b);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_EQ(DamegePopupPool::Instance()->RestingCount(game::kDamagePopupTemplate), 1u);
    again->Execute(7, {4, 0, 0}, false);
    EXPECT_EQ(again->Text()->text, "7");
    EXPECT_EQ(again->Text()->fontSize, templateSize);
    // The previous use left the text partly faded, so its alpha has to be reset on reuse.
    EXPECT_EQ(again->Text()->color.a, templateColor.a);
    const float startY = again->transform()->position().y;
    Frames(45);
    // At 45 of 90 frames more than half of the rise is expected, so the movement has to be faster
    // at the start than at the end.
    EXPECT_GT(again->transform()->position().y, startY + 0.5f * DamegePopupEffect::kRise);
    EXPECT_LT(again->Text()->color.a, templateColor.a);
}

}  // namespace
