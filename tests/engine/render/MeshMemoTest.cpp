/*
 * Checks a bounded store of built meshes, keyed by the exact inputs they were built from. Find
 * gives the stored mesh or null; Add gives an empty mesh for the caller to fill, and at the limit
 * it forgets old ones to make room. Both give null for a key with too many inputs.
 */
#include "engine/render/MeshMemo.h"

#include <gtest/gtest.h>

namespace {

eng::MeshMemo::Key KeyOf(float a, float b) {
    eng::MeshMemo::Key k;
    k.Add(a), k.Add(b);
    return k;
}

void Fill(eng::WorldMesh* m, float tag) {
    // The tag goes into the position, so a lookup shows which fill it found. One vertex per fill
    // means that a mesh not emptied before reuse would hold two.
    m->vertices.push_back({{tag, tag}, {}, eng::Color::White()});
}

TEST(MeshMemoTest, GivesBackTheMeshBuiltForExactlyTheSameInputs) {
    eng::MeshMemo memo(8);
    EXPECT_EQ(memo.Find(KeyOf(1, 2)), nullptr);
    eng::WorldMesh* m = memo.Add(KeyOf(1, 2));
    ASSERT_NE(m, nullptr);
    Fill(m, 7);
    const eng::WorldMesh* found = memo.Find(KeyOf(1, 2));
    ASSERT_EQ(found, m);
    EXPECT_EQ(found->vertices[0].pos.x, 7);
    // Inputs compare by their bits: order matters, and 0 and -0 are different inputs.
    EXPECT_EQ(memo.Find(KeyOf(2, 1)), nullptr);
    // This is the next float above 2, so even the smallest difference must miss.
    EXPECT_EQ(memo.Find(KeyOf(1, 2.0000002f)), nullptr);
    EXPECT_EQ(memo.Find(KeyOf(-0.0f, 2)), nullptr);
    eng::MeshMemo::Key longer = KeyOf(1, 2);
    // A trailing zero still makes another key: the number of inputs counts, not just their values.
    longer.Add(0u);
    EXPECT_EQ(memo.Find(longer), nullptr);
    // Adding again under the same key starts that mesh over.
    eng::WorldMesh* again = memo.Add(KeyOf(1, 2));
    EXPECT_EQ(again, m);
    EXPECT_TRUE(again->vertices.empty());
}

TEST(MeshMemoTest, AKeyWithTooManyInputsIsNeverRemembered) {
    eng::MeshMemo memo(8);
    eng::MeshMemo::Key k;
    // With <= the loop adds kMaxWords + 1 inputs, one over the limit.
    for (size_t i = 0; i <= eng::MeshMemo::Key::kMaxWords; ++i) k.Add(static_cast<uint32_t>(i));
    EXPECT_FALSE(k.valid());
    EXPECT_EQ(memo.Add(k), nullptr);
    EXPECT_EQ(memo.Find(k), nullptr);
    EXPECT_EQ(memo.size(), 0u);
}

TEST(MeshMemoTest, WhenFullTheLeastRecentlyUsedMeshesAreForgotten) {
    eng::MeshMemo memo(4);
    for (int i = 0; i < 4; ++i) Fill(memo.Add(KeyOf(static_cast<float>(i), 0)), static_cast<float>(i));
    // Mesh 0 stays in use; 1 and 2 are the oldest.
    ASSERT_NE(memo.Find(KeyOf(0, 0)), nullptr);
    Fill(memo.Add(KeyOf(9, 0)), 9);
    // At most 4 rather than exactly 4, so the memo is free to forget several meshes at once.
    EXPECT_LE(memo.size(), 4u);
    EXPECT_NE(memo.Find(KeyOf(0, 0)), nullptr);
    EXPECT_NE(memo.Find(KeyOf(9, 0)), nullptr);
    EXPECT_EQ(memo.Find(KeyOf(1, 0)), nullptr);
    // A forgotten mesh's storage comes back empty under its new key.
    for (int i = 10; i < 20; ++i) {
        eng::WorldMesh* m = memo.Add(KeyOf(static_cast<float>(i), 0));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->vertices.empty());
        Fill(m, static_cast<float>(i));
        EXPECT_LE(memo.size(), 4u);
    }
    const eng::WorldMesh* last = memo.Find(KeyOf(19, 0));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->vertices.size(), 1u);
    EXPECT_EQ(last->vertices[0].pos.x, 19);
}

}  // namespace
