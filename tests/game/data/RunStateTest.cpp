// The evolution screen marks taken steps on the shared tree; that run state stays in memory.
#include <gtest/gtest.h>

#include <sstream>

#include "DataTestSupport.h"
#include "core/EvolutionTree.h"

namespace {

using namespace game;

class RunStateTest : public test::ScratchDataFixture {
protected:
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void SetUp() override {
        ScratchDataFixture::SetUp();
        Write("evolution_items", "step", R"({"itemID": "s", "itemName": "S", "description": "x"})");
        // A file that claims a step is taken: the flag is run state and is not read from it.
        Write("evolution_trees", "gun", R"({"WeaponType": "manaBullet", "tree": [
            {"route": [{"evoItem": "step", "IsAcquired": true}, {"evoItem": "step"}, {"evoItem": "step"}]},
            {"route": [{"evoItem": "step"}, {"evoItem": "step"}, {"evoItem": "step"}]}]})");
    }
};

TEST_F(RunStateTest, AcquiredStepsAreSharedInMemoryAndNeverWritten) {
    auto file = dir / "data" / "evolution_trees" / "gun.json";
    const std::string before = Read(file);
    auto tree = eng::DataAssets::Get<EvolutionTree>("gun");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->tree[0].route[0].IsAcquired) << "every step starts open";

    tree->tree[1].route[0].IsAcquired = true;
    tree->tree[1].route[1].IsAcquired = true;
    auto again = eng::DataAssets::Get<EvolutionTree>("gun");
    EXPECT_EQ(again, tree);
    EXPECT_TRUE(again->tree[1].route[1].IsAcquired) << "every holder sees the same run state";
    EXPECT_EQ(Read(file), before);

    // A new run reads the tree afresh with every step open; the file is unchanged.
    eng::DataAssets::Clear();
    auto fresh = eng::DataAssets::Get<EvolutionTree>("gun");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, tree);
    for (auto& r : fresh->tree)
        for (auto& s : r.route) EXPECT_FALSE(s.IsAcquired);
    EXPECT_EQ(Read(file), before);
}

}  // namespace
