/*
 * Checks the role lookup for components against what dynamic_cast says about the same objects. One
 * component of each interesting kind goes into a table with its expected roles, and each is asked
 * twice so that a remembered answer is tested as well as a fresh one.
 */
#include "engine/ui/UIRoles.h"

#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// A control the game might derive: its roles come from its base classes.
class FancyButton : public eng::Button {};
// Has no UI base class, so it must come out with no roles.
class Plain : public eng::Component {};

class UIRolesTest : public test::UIFixture {};

TEST_F(UIRolesTest, RolesAgreeWithTheComponentsTypes) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    eng::GameObject* go = MakeRect(RectOf(canvas), "thing", {0, 0}, {10, 10})->gameObject();
    struct Case {
        eng::Component* c;
        uint8_t roles;
    };
    // Roles are compared as a whole value, so an extra role fails just as a missing one does. The
    // two transform rows differ in how their objects were made: MakeRect gives a RectTransform, a
    // plain Create doesn't, so the latter has no roles.
    const Case cases[] = {
        {canvas, eng::UIRoles::kCanvas},
        {go->AddComponent<eng::CanvasGroup>(), eng::UIRoles::kCanvasGroup},
        {go->AddComponent<eng::Image>(), eng::UIRoles::kGraphic},
        {eng::GameObject::Create("t")->AddComponent<eng::Text>(), eng::UIRoles::kGraphic},
        {go->AddComponent<eng::Slider>(), eng::UIRoles::kSelectable},
        {go->AddComponent<FancyButton>(), eng::UIRoles::kSelectable},
        {go->AddComponent<Plain>(), 0},
        {go->transform(), eng::UIRoles::kRectTransform},
        {eng::GameObject::Create("plain")->transform(), 0},
    };
    for (const Case& k : cases) {
        // Dereferencing the pointer makes typeid name the object's real class instead of
        // Component.
        SCOPED_TRACE(typeid(*k.c).name());
        // Asked twice: the second answer comes from what was remembered for the type.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(eng::UIRoles::Of(k.c), k.roles);
            EXPECT_EQ(eng::UIRoles::AsCanvas(k.c), dynamic_cast<eng::Canvas*>(k.c));
            EXPECT_EQ(eng::UIRoles::AsCanvasGroup(k.c), dynamic_cast<eng::CanvasGroup*>(k.c));
            EXPECT_EQ(eng::UIRoles::AsGraphic(k.c), dynamic_cast<eng::Graphic*>(k.c));
            EXPECT_EQ(eng::UIRoles::AsSelectable(k.c), dynamic_cast<eng::Selectable*>(k.c));
            EXPECT_EQ(eng::UIRoles::AsRectTransform(k.c), dynamic_cast<eng::RectTransform*>(k.c));
        }
    }
    // A null component has no roles, and asking about it must not crash.
    EXPECT_EQ(eng::UIRoles::Of(nullptr), 0);
}

}  // namespace
