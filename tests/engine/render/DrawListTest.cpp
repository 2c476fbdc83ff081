// The frame's draw list holds vertices in the renderer's own layout and joins alike draws.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"
#include "engine/render/WorldMesh.h"
#include "engine/render/Texture.h"

namespace {

// A kept disc is its centre and rim, drawn as a fan; placing it twice appends its vertices once a
// copy, with indices moved onto each copy, and draws the very triangles of the unindexed list.
TEST(DrawListTest, IndexedLocalMeshesAppendEachVertexOnceAndDrawTheSameTriangles) {
    eng::Shape disc{eng::ShapeKind::Circle};
    eng::WorldMesh mesh;
    mesh.UseIndexed(nullptr);
    eng::ShapeMesh::AppendIndexed(mesh.vertices, mesh.indices, disc, {0, 0}, {2, 2}, eng::Color::White());
    mesh.Close();
    mesh.Pack();
    ASSERT_EQ(mesh.vertices.size(), 33u);
    ASSERT_EQ(mesh.indices.size(), 96u);
    std::vector<eng::DrawVertex> list;
    eng::ShapeMesh::Append(list, disc, {0, 0}, {2, 2}, eng::Color::White());
    ASSERT_EQ(list.size(), 96u);

    eng::DrawList dl;
    dl.SetHeight(100);
    eng::RenderContext ctx;
    ctx.out = &dl;
    ctx.viewport = {0, 0, 100, 100};
    ctx.pixelsPerUnit = 10;
    const eng::Vec2 at[2] = {{-1, 0}, {2, 1}};
    for (eng::Vec2 p : at) ctx.SubmitLocal(mesh, eng::Mat4::TRS({p.x, p.y, 0}, eng::Quat::Identity(), {1, 1, 1}));
    ASSERT_EQ(dl.commands.size(), 1u);
    EXPECT_EQ(dl.commands[0].vertexCount, 66u);
    ASSERT_EQ(dl.commands[0].indexCount, 192u);
    for (int copy = 0; copy < 2; ++copy)
        for (uint32_t k = 0; k < 96; ++k) {
            int32_t i = dl.indices[copy * 96 + k];
            EXPECT_GE(i, copy * 33);
            EXPECT_LT(i, copy * 33 + 33);
            eng::Vec2 want = dl.Place(ctx.ToScreen({list[k].pos.x + at[copy].x, list[k].pos.y + at[copy].y, 0}));
            eng::Vec2 got = dl.vertices[static_cast<size_t>(i)].pos;
            EXPECT_NEAR(got.x, want.x, 1e-3f) << copy << " " << k;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << copy << " " << k;
        }
}

TEST(DrawListTest, QuadsAreIndexedFlippedAndPackedAndAlikeOnesShareACommand) {
    eng::DrawList dl;
    dl.SetHeight(100);
    dl.AddRect({10, 20, 30, 40}, eng::Color(1, 0.5f, 0, 0.25f));
    dl.AddRect({0, 0, 5, 5}, eng::Color::White());
    ASSERT_EQ(dl.commands.size(), 1u);
    const eng::DrawCommand& c = dl.commands[0];
    EXPECT_EQ(c.vertexCount, 8u);
    ASSERT_EQ(c.indexCount, 12u);
    // Rows run down from the top: the bottom-left corner at y 20 lands on row 80.
    EXPECT_EQ(dl.vertices[0].pos, eng::Vec2(10, 80));
    EXPECT_EQ(dl.vertices[2].pos, eng::Vec2(40, 40));
    EXPECT_EQ(dl.vertices[0].color, (eng::Rgba8{255, 128, 0, 64}));
    // The second quad's indices point at its own vertices within the shared command.
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_LT(dl.indices[i], 4) << i;
        EXPECT_GE(dl.indices[6 + i], 4) << i;
        EXPECT_EQ(dl.indices[6 + i], dl.indices[i] + 4) << i;
    }
}

TEST(DrawListTest, ADifferentTextureOrATriangleListStartsANewCommand) {
    auto tex = eng::Texture::CreateAlpha(4, 4, eng::Texture::Filter::Nearest);
    eng::DrawList dl;
    dl.SetHeight(10);
    dl.AddRect({0, 0, 1, 1}, eng::Color::White());
    dl.AddRect({0, 0, 1, 1}, eng::Color::White(), tex.get());
    const eng::DrawVertex tri[3] = {{{0, 0}, {}, eng::Color::White()}, {{1, 0}, {}, eng::Color::White()},
                                    {{0, 1}, {2, -1}, eng::Color(2, -1, 0.5f, 1)}};
    dl.AddTriangles(tri, 3, tex.get());
    dl.AddTriangles(tri, 3, tex.get());
    ASSERT_EQ(dl.commands.size(), 3u);
    EXPECT_EQ(dl.commands[1].texture, tex.get());
    EXPECT_EQ(dl.commands[2].indexCount, 0u);
    EXPECT_EQ(dl.commands[2].vertexCount, 6u);
    // What the renderer would refuse or misread is clamped as it is written.
    const eng::ScreenVertex& v = dl.vertices[dl.commands[2].firstVertex + 2];
    EXPECT_EQ(v.uv, eng::Vec2(1, 0));
    EXPECT_EQ(v.color, (eng::Rgba8{255, 0, 128, 255}));
}

}  // namespace
