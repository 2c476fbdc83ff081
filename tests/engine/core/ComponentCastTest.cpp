/*
 * Holds the engine's component cast to the answers of dynamic_cast over a small family of types: a
 * chain of three, an unrelated one, and two whose Component part lies behind another base. One
 * test asks the cast directly for each pairing of object and target; the other goes through the
 * object and world lookups. Both ask twice, so a remembered answer is checked as well as a fresh
 * one.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

struct Base : eng::Component {};
struct Middle : Base {};
struct Leaf final : Middle {};
struct Other : eng::Component {};

// A component whose Component part does not start the object: the cast must move the pointer.
struct Payload {
    virtual ~Payload() = default;
    int value = 7;
};
// The order of the bases matters: with Component first, its part would start the object and no
// pointer would have to move.
struct Mixed : Payload, eng::Component {};
struct MixedLeaf : Mixed {};

using ComponentCastTest = test::EngineFixture;

// Every answer is the runtime cast's, asked twice (the second from the table) and in an order
// that mixes the exact types met.
TEST_F(ComponentCastTest, AnswersAsTheRuntimeCastDoes) {
    auto* go = eng::GameObject::Create("parts");
    std::vector<eng::Component*> parts = {go->AddComponent<Base>(),  go->AddComponent<Middle>(),
                                          go->AddComponent<Leaf>(),  go->AddComponent<Other>(),
                                          go->AddComponent<Mixed>(), go->AddComponent<MixedLeaf>()};
    for (int round = 0; round < 2; ++round) {
        for (eng::Component* c : parts) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(eng::ComponentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(eng::ComponentCast<Middle>(c), dynamic_cast<Middle*>(c));
            EXPECT_EQ(eng::ComponentCast<Leaf>(c), dynamic_cast<Leaf*>(c));
            EXPECT_EQ(eng::ComponentCast<Other>(c), dynamic_cast<Other*>(c));
            EXPECT_EQ(eng::ComponentCast<Mixed>(c), dynamic_cast<Mixed*>(c));
            EXPECT_EQ(eng::ComponentCast<MixedLeaf>(c), dynamic_cast<MixedLeaf*>(c));
            EXPECT_EQ(eng::ComponentCast<eng::Component>(c), c);
        }
    }
    EXPECT_EQ(eng::ComponentCast<Base>(nullptr), nullptr);
}

TEST_F(ComponentCastTest, LookupsFindTheObjectBehindAnOffsetComponentPart) {
    auto* go = eng::GameObject::Create("mixed");
    go->AddComponent<Other>();
    auto* leaf = go->AddComponent<MixedLeaf>();
    // Makes sure the layout really has an offset. The void pointers are needed, since comparing
    // the typed ones would convert the leaf and find them equal.
    ASSERT_NE(static_cast<void*>(static_cast<eng::Component*>(leaf)), static_cast<void*>(leaf));
    for (int round = 0; round < 2; ++round) {
        Mixed* found = go->GetComponent<Mixed>();
        ASSERT_EQ(found, leaf);
        EXPECT_EQ(found->value, 7);
        EXPECT_EQ(eng::World::Get().FindObjectsOfType<MixedLeaf>(), std::vector<MixedLeaf*>{leaf});
        EXPECT_EQ(go->GetComponent<Base>(), nullptr);
    }
}

}  // namespace
