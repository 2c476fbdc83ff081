/*
 * Checks which enemies the manager reports as nearest to an origin, one at a time or as a sorted
 * list. Each test places plain enemies at offsets from the origin, registers them in that order
 * and compares the returned pointers with the placed ones. The single search has a distance limit,
 * which the multiple search lacks. Registration order decides ties in both.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "EnemyTestSupport.h"
#include "engine/core/World.h"

namespace {

using game::EnemyBase;
using game::EnemyManager;

class EnemyQueryTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        test::EnemyFixture::SetUp();
        manager = EnemyManager::Instance();
        origin = eng::GameObject::Create("origin")->transform();
        // The origin lies off zero on every axis, so a search that measured from the world's zero
        // point would get other distances.
        origin->SetPosition({5, -5, 3});
    }
    // Registers plain enemies at offsets from the origin, in order.
    std::vector<EnemyBase*> Place(const std::vector<eng::Vec3>& offsets) {
        // The result keeps the order of the offsets, so an index into one is valid for the other;
        // the expected values and the tie cases rely on this.
        std::vector<EnemyBase*> out;
        for (eng::Vec3 d : offsets) {
            eng::GameObject* go = eng::GameObject::Create("enemy");
            go->transform()->SetPosition(origin->position() + d);
            EnemyBase* e = go->AddComponent<EnemyBase>();
            manager->AddEnemy(e);
            out.push_back(e);
        }
        return out;
    }

    EnemyManager* manager = nullptr;
    eng::Transform* origin = nullptr;
};

struct NearCase {
    const char* name;
    std::vector<eng::Vec3> offsets;
    int expected;  // index into offsets, -1 for none
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class NearestEnemy : public EnemyQueryTest, public ::testing::WithParamInterface<NearCase> {};

// The limit of 1000 is exclusive: 1000 finds nothing, 999.5 is found. In the tie case (3, 4) and
// (-5, 0) are both 5 away and index 0 wins. In the depth case, counting z would put the first
// enemy about 50 away and let the second, at 3, win.
TEST_P(NearestEnemy, FindsTheNearestUnderTheLimit) {
    const NearCase& c = GetParam();
    std::vector<EnemyBase*> placed = Place(c.offsets);
    EnemyBase* found = manager->GetNearEnemy(origin);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : placed[static_cast<size_t>(c.expected)]);
}

// Distances are measured on the screen plane; z never counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestEnemy,
    ::testing::Values(NearCase{"None", {}, -1}, NearCase{"ExactlyAtTheLimit", {{1000, 0, 0}}, -1},
                      NearCase{"JustUnderTheLimit", {{0, -999.5f, 0}}, 0},
                      NearCase{"NearestOfThree", {{4, 0, 0}, {0, 2, 0}, {-3, 0, 0}}, 1},
                      NearCase{"TieKeepsTheEarlier", {{3, 4, 0}, {-5, 0, 0}}, 0},
                      NearCase{"DepthIgnored", {{0, 2, 50}, {0, 3, 0}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyQueryTest, DestroyedEnemiesAreNeverFound) {
    std::vector<EnemyBase*> placed = Place({{1, 0, 0}, {2, 0, 0}});
    eng::Destroy(placed[0]->gameObject());
    // Still listed until the manager's next frame, but no longer a candidate.
    EXPECT_EQ(manager->GetNearEnemy(origin), placed[1]);
    std::vector<EnemyBase*> near = manager->GetNearEnemyMulti(origin, 5);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], placed[1]);
}

// The enemy 5000 away would be beyond the single search's limit but is listed here. Asking for
// more than exist gives what there is; zero or a negative count gives an empty list.
TEST_F(EnemyQueryTest, MultiGivesUpToCountNearestFirstWithoutLimit) {
    std::vector<EnemyBase*> placed = Place({{5000, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(manager->GetNearEnemyMulti(origin, 3), (std::vector<EnemyBase*>{placed[1], placed[0]}));
    EXPECT_EQ(manager->GetNearEnemyMulti(origin, 1), (std::vector<EnemyBase*>{placed[1]}));
    EXPECT_TRUE(manager->GetNearEnemyMulti(origin, 0).empty());
    EXPECT_TRUE(manager->GetNearEnemyMulti(origin, -2).empty());
}

TEST_F(EnemyQueryTest, MultiWithNoEnemyIsEmpty) { EXPECT_TRUE(manager->GetNearEnemyMulti(origin, 3).empty()); }

// The distances are 2, 2, 2 and 1: the last one placed comes first, and the three equal ones
// follow in the order they were registered.
TEST_F(EnemyQueryTest, MultiKeepsRegistrationOrderOnTies) {
    std::vector<EnemyBase*> placed = Place({{0, 2, 0}, {2, 0, 0}, {0, -2, 0}, {1, 0, 0}});
    EXPECT_EQ(manager->GetNearEnemyMulti(origin, 4),
              (std::vector<EnemyBase*>{placed[3], placed[0], placed[1], placed[2]}));
}

// An enemy is registered, so the empty results come from the null origin and not from an empty
// list.
TEST_F(EnemyQueryTest, NoOriginFindsNothing) {
    Place({{1, 0, 0}});
    EXPECT_EQ(manager->GetNearEnemy(nullptr), nullptr);
    EXPECT_TRUE(manager->GetNearEnemyMulti(nullptr, 2).empty());
}

}  // namespace
