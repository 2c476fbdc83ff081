// Draw commands for one frame: world renderers and canvases append, the window backend executes.
//
// Producers work in screen pixels with the origin at the bottom-left, y up (the same as Input).
// The list itself holds the vertices in the layout the window's renderer draws straight from
// (`ScreenVertex`: SDL's vertex, pixels from the top-left, colour as RGBA8), so each vertex is
// written once, flipped and packed as it is appended, and the backend hands the arrays over as
// they are. World renderers project through their camera before appending; canvases lay out in
// their own space and append the result. Commands draw in the order they are appended; each
// producer sorts its own items (sorting layers/orders, canvas sorting order) before that.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

class Texture;  // a GPU texture owned by the renderer backend (null headless)

enum class DrawKind : uint8_t {
    Triangles, // triangles, indexed or as a list (quads, lines with width, discs, glyphs, masks)
    ClipPush,  // restricts later commands to `clip` until the matching ClipPop
    ClipPop,
};

// A vertex of a mesh before it reaches the screen: world or local units (y up), any colour.
struct DrawVertex {
    Vec2 pos;    // screen pixels
    Vec2 uv;     // texture coordinates (ignored without a texture)
    Color color;
};

// A colour as the renderer takes it: 8 bits a channel.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
    // Each channel clamped to 0..1 and rounded to the nearest step (the renderer's own rule).
    static Rgba8 From(Color c) {
#if defined(__SSE2__)
        // Every vertex written to the frame's list goes through here: four channels at once.
        static_assert(sizeof(Color) == 4 * sizeof(float));
        __m128 v = _mm_loadu_ps(&c.r);
        v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        i = _mm_packus_epi16(_mm_packs_epi32(i, i), i);
        uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(i));
        return std::bit_cast<Rgba8>(bits);
#else
        auto q = [](float v) { return static_cast<uint8_t>((v > 0 ? (v < 1 ? v : 1.0f) : 0.0f) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
#endif
    }
};

// Texture coordinates as the renderer accepts them: it refuses a whole call when one strays
// outside 0..1, even by a rounding error.
inline Vec2 ClampUv(Vec2 uv) {
    auto c = [](float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; };
    return {c(uv.x), c(uv.y)};
}

// One vertex of the frame's list, laid out as SDL_Vertex (position, colour, texture coordinate):
// pixels from the top-left, y down.
struct ScreenVertex {
    Vec2 pos;
    Rgba8 color;
    Vec2 uv;  // in 0..1 (ignored without a texture)
};

// A quad's four vertices from its corners in order bottom-left, bottom-right, top-right,
// top-left, and `uv` with x, y from the texture's top-left (v grows downwards, so the bottom
// corners take uv.y + uv.height); its two triangles are kQuadIndices (bl, br, tr and bl, tr, tl).
inline void QuadVertices(const Vec2 corners[4], Color c, Rect uv, ScreenVertex out[4]) {
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    const Rgba8 col = Rgba8::From(c);
    for (int i = 0; i < 4; ++i) out[i] = {corners[i], col, ClampUv(uvs[i])};
}
inline constexpr int32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

struct DrawCommand {
    DrawKind kind = DrawKind::Triangles;
    const Texture* texture = nullptr;  // null: flat colour
    uint32_t firstVertex = 0;          // into DrawList::vertices
    uint32_t vertexCount = 0;
    // Triangles as indices into the command's vertices (relative to firstVertex), three a
    // triangle; none: the vertices are a triangle list.
    uint32_t firstIndex = 0;           // into DrawList::indices
    uint32_t indexCount = 0;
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
    std::vector<ScreenVertex, UnfilledAllocator<ScreenVertex>> vertices;
    std::vector<int32_t, UnfilledAllocator<int32_t>> indices;  // int: what the renderer takes
    std::vector<DrawCommand> commands;

    // Screen height in pixels: producers' y-up pixels land at height - y.
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    // A producer's point (pixels, y up) as the list stores it.
    Vec2 Place(Vec2 p) const { return {p.x, height_ - p.y}; }

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Axis-aligned flat or textured rectangle. `uv` is in normalised texture space with x, y from
    // the texture's top-left (rows grow downwards): the quad's top edge samples row uv.y.
    void AddRect(Rect r, Color c, const Texture* tex = nullptr, Rect uv = {0, 0, 1, 1});
    // Quad from four corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vec2 corners[4], Color c, const Texture* tex = nullptr, Rect uv = {0, 0, 1, 1});
    // Triangle list (vertex count a multiple of 3) of mesh vertices in y-up pixels.
    void AddTriangles(const DrawVertex* verts, uint32_t count, const Texture* tex = nullptr);
    // Room for a triangle list of `count` vertices, for the caller to fill: every one of them,
    // they start unset (null when count is 0). Valid until the list grows. Joins the command
    // before when that one draws a triangle list with the same texture.
    ScreenVertex* AppendTriangles(uint32_t count, const Texture* tex = nullptr);
    // Room for `vertexCount` vertices drawn by `indexCount` indices (relative to the first
    // vertex returned, three a triangle), both for the caller to fill. Joins the command before
    // when that one is indexed with the same texture; the caller's indices are then moved on by
    // `*indexBase` (add it to each). Null when either count is 0.
    ScreenVertex* AppendIndexed(uint32_t vertexCount, uint32_t indexCount, const Texture* tex, int32_t** indicesOut,
                                int32_t* indexBase);
    void PushClip(Rect r);
    void PopClip();

    // The list every producer writes into this frame.
    static DrawList& Frame();

private:
    float height_ = 0;
};

}  // namespace eng
