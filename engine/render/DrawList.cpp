/*
 * Appends geometry and clip markers to a list of draw commands, merging neighbouring draws where
 * it can. Commands hold only ranges into the shared vertex and index arrays. The Add methods
 * reserve room through the Append methods, then flip y and pack colours; direct callers of the
 * Append methods must do that themselves. Merging looks at the last command only, so drawing order
 * is kept and a clip change ends a run.
 */
#include "engine/render/DrawList.h"

namespace eng {

void DrawList::AddRect(Rect r, Color c, const Texture* tex, Rect uv) {
    Vec2 q[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    AddQuad(q, c, tex, uv);
}

void DrawList::AddQuad(const Vec2 corners[4], Color c, const Texture* tex, Rect uv) {
    int32_t* idx = nullptr;
    int32_t base = 0;
    ScreenVertex* v = AppendIndexed(4, 6, tex, &idx, &base);
    QuadVertices(corners, c, uv, v);
    for (int i = 0; i < 4; ++i) v[i].pos = Place(v[i].pos);
    // When the quad joins a command that already holds 4 vertices, base is 4 and the indices
    // become 4, 5, 6, 4, 6, 7.
    for (int i = 0; i < 6; ++i) idx[i] = base + kQuadIndices[i];
}

void DrawList::AddTriangles(const DrawVertex* verts, uint32_t count, const Texture* tex) {
    ScreenVertex* d = AppendTriangles(count, tex);
    for (uint32_t i = 0; i < count; ++i) d[i] = {Place(verts[i].pos), Rgba8::From(verts[i].color), ClampUv(verts[i].uv)};
}

ScreenVertex* DrawList::AppendTriangles(uint32_t count, const Texture* tex) {
    if (count == 0) return nullptr;
    const auto first = static_cast<uint32_t>(vertices.size());
    // Growing may move the array, so pointers from earlier appends must not be used after this.
    vertices.resize(vertices.size() + count);
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        // A zero indexCount marks a plain triangle list; extending an indexed command here would
        // leave the new vertices undrawn.
        if (last.kind == DrawKind::Triangles && last.texture == tex && last.indexCount == 0 &&
            last.firstVertex + last.vertexCount == first) {
            last.vertexCount += count;
            return vertices.data() + first;
        }
    }
    DrawCommand cmd;
    cmd.kind = DrawKind::Triangles;
    cmd.texture = tex;
    cmd.firstVertex = first;
    cmd.vertexCount = count;
    commands.push_back(cmd);
    return vertices.data() + first;
}

ScreenVertex* DrawList::AppendIndexed(uint32_t vertexCount, uint32_t indexCount, const Texture* tex, int32_t** indicesOut,
                                      int32_t* indexBase) {
    *indicesOut = nullptr;
    *indexBase = 0;
    if (vertexCount == 0 || indexCount == 0) return nullptr;
    const auto first = static_cast<uint32_t>(vertices.size());
    const auto firstIndex = static_cast<uint32_t>(indices.size());
    vertices.resize(vertices.size() + vertexCount);
    indices.resize(indices.size() + indexCount);
    *indicesOut = indices.data() + firstIndex;
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        // Both ranges must end where the new ones start. With firstVertex 12 and 8 vertices, first
        // is 20 and the base becomes 8.
        if (last.kind == DrawKind::Triangles && last.texture == tex && last.indexCount > 0 &&
            last.firstVertex + last.vertexCount == first && last.firstIndex + last.indexCount == firstIndex) {
            *indexBase = static_cast<int32_t>(first - last.firstVertex);
            last.vertexCount += vertexCount;
            last.indexCount += indexCount;
            return vertices.data() + first;
        }
    }
    DrawCommand cmd;
    cmd.kind = DrawKind::Triangles;
    cmd.texture = tex;
    cmd.firstVertex = first;
    cmd.vertexCount = vertexCount;
    cmd.firstIndex = firstIndex;
    cmd.indexCount = indexCount;
    commands.push_back(cmd);
    return vertices.data() + first;
}

void DrawList::PushClip(Rect r) {
    DrawCommand cmd;
    cmd.kind = DrawKind::ClipPush;
    // Kept as passed in, without the y flip that Place gives vertices.
    cmd.clip = r;
    commands.push_back(cmd);
}

void DrawList::PopClip() {
    DrawCommand cmd;
    cmd.kind = DrawKind::ClipPop;
    commands.push_back(cmd);
}

DrawList& DrawList::Frame() {
    // Created on the first call and shared from then on; its contents stay until Clear().
    static DrawList list;
    return list;
}

}  // namespace eng
