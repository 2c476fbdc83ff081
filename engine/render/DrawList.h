// Draw commands for one frame: world renderers and canvases append, the window backend executes.
//
// Coordinates of every command are screen pixels with the origin at the bottom-left, y up (the
// same as Input). World renderers project through their camera before appending; canvases lay
// out in their own space and append the result. Commands draw in the order they are appended;
// each producer sorts its own items (sorting layers/orders, canvas sorting order) before that.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;  // a GPU texture owned by the renderer backend (null headless)

enum class DrawKind : uint8_t {
    Quad,      // a filled, optionally rotated/textured quad given by its four corners
    Triangles, // an arbitrary triangle list (lines with width, circles, fans, fill masks)
    Text,      // a run of already laid-out glyphs from the font cache
    ClipPush,  // restricts later commands to `clip` until the matching ClipPop
    ClipPop,
};

struct DrawVertex {
    Vec2 pos;    // screen pixels
    Vec2 uv;     // texture coordinates (ignored without a texture)
    Color color;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    const Texture* texture = nullptr;  // null: flat colour
    uint32_t firstVertex = 0;          // into DrawList::vertices
    uint32_t vertexCount = 0;          // Quad: 4 (bl, br, tr, tl); Triangles: multiple of 3
    Rect clip;                         // ClipPush only
};

// Growing a vertex list with this allocator leaves the new vertices unset: whoever grows the
// draw list writes every new vertex straight away, and filling them with defaults first doubled
// the memory written for a big field. (A vertex is a plain aggregate, so nothing needs running.)
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

class DrawList {
public:
    std::vector<DrawVertex, UnfilledAllocator<DrawVertex>> vertices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        commands.clear();
    }
    // Axis-aligned flat or textured rectangle. `uv` is in normalised texture space with x, y from
    // the texture's top-left (rows grow downwards): the quad's top edge samples row uv.y.
    void AddRect(Rect r, Color c, const Texture* tex = nullptr, Rect uv = {0, 0, 1, 1});
    // Quad from four corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vec2 corners[4], Color c, const Texture* tex = nullptr, Rect uv = {0, 0, 1, 1});
    // Triangle list (vertex count a multiple of 3).
    void AddTriangles(const DrawVertex* verts, uint32_t count, const Texture* tex = nullptr);
    // Room for a triangle list of `count` vertices drawn as one command, for the caller to fill:
    // every one of them, they start unset (null when count is 0). Valid until the list grows.
    DrawVertex* AppendTriangles(uint32_t count, const Texture* tex = nullptr);
    void PushClip(Rect r);
    void PopClip();

    // The list every producer writes into this frame.
    static DrawList& Frame();
};

}  // namespace eng
