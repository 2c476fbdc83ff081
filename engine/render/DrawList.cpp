#include "engine/render/DrawList.h"

namespace eng {

void DrawList::AddRect(Rect r, Color c, const Texture* tex, Rect uv) {
    Vec2 q[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    AddQuad(q, c, tex, uv);
}

void DrawList::AddQuad(const Vec2 corners[4], Color c, const Texture* tex, Rect uv) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Quad;
    cmd.texture = tex;
    cmd.firstVertex = static_cast<uint32_t>(vertices.size());
    cmd.vertexCount = 4;
    // uv.y is the top edge of the source in texture space (v grows downwards), so the bottom
    // corners take uv.y + uv.height.
    Vec2 uvs[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], c});
    commands.push_back(cmd);
}

void DrawList::AddTriangles(const DrawVertex* verts, uint32_t count, const Texture* tex) {
    if (count == 0) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::Triangles;
    cmd.texture = tex;
    cmd.firstVertex = static_cast<uint32_t>(vertices.size());
    cmd.vertexCount = count;
    vertices.insert(vertices.end(), verts, verts + count);
    commands.push_back(cmd);
}

DrawVertex* DrawList::AppendTriangles(uint32_t count, const Texture* tex) {
    if (count == 0) return nullptr;
    DrawCommand cmd;
    cmd.kind = DrawKind::Triangles;
    cmd.texture = tex;
    cmd.firstVertex = static_cast<uint32_t>(vertices.size());
    cmd.vertexCount = count;
    vertices.resize(vertices.size() + count);
    commands.push_back(cmd);
    return vertices.data() + cmd.firstVertex;
}

void DrawList::PushClip(Rect r) {
    DrawCommand cmd;
    cmd.kind = DrawKind::ClipPush;
    cmd.clip = r;
    commands.push_back(cmd);
}

void DrawList::PopClip() {
    DrawCommand cmd;
    cmd.kind = DrawKind::ClipPop;
    commands.push_back(cmd);
}

DrawList& DrawList::Frame() {
    static DrawList list;
    return list;
}

}  // namespace eng
