/*
 * Turns an image's rectangle, sprite or shape and fill settings into canvas geometry in two
 * stages. Populate compares a key of the inputs with the one the cache was built from, and on a
 * difference has BuildLocal redo the geometry in local units. It then places the cached quad or
 * triangles through the context's matrix, so a move alone costs no rebuild. A partial fill is made
 * by cutting convex polygons with half-planes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Keeps the part of a convex polygon on the left of the directed line a->b.
void ClipLeftOf(std::vector<Vec2>& poly, Vec2 a, Vec2 b) {
    if (poly.empty()) return;
    std::vector<Vec2> out;
    out.reserve(poly.size() + 2);
    // The cross product is positive on the left and zero on the line, and points on the line are
    // kept. An edge whose ends differ in sign adds its crossing point: sides 3 and -1 put it 3/4
    // of the way from p to q. Differing signs also keep the divisor from being zero.
    auto side = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    poly.swap(out);
}

// The shown area is the union of the pieces, so a wide sweep that is not convex can still be cut
// with half-planes.
struct FillRegion {
    // Each piece is a list of directed lines; a point is in the piece when left of all of them.
    std::vector<std::vector<std::pair<Vec2, Vec2>>> pieces;
};

// The part of `box` a Filled image shows, as convex pieces.
FillRegion MakeFillRegion(const Image& img, Rect box) {
    FillRegion region;
    float f = img.fillAmount();
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // Line direction picks the side kept: this one runs downwards, so its left is the
            // larger x. With f = 0.25 and a box 100 wide, x is 75 from the left edge and the right
            // 25 stay.
            if (img.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right)) {
                float x = box.x + box.width * (1 - f);
                region.pieces.push_back({{{x, box.y + box.height}, {x, box.y}}});
            } else {
                float x = box.x + box.width * f;
                region.pieces.push_back({{{x, box.y}, {x, box.y + box.height}}});
            }
            break;
        }
        case Image::FillMethod::Vertical: {
            if (img.fillOrigin == static_cast<int>(Image::OriginVertical::Top)) {
                float y = box.y + box.height * (1 - f);
                region.pieces.push_back({{{box.x, y}, {box.x + box.width, y}}});
            } else {
                float y = box.y + box.height * f;
                region.pieces.push_back({{{box.x + box.width, y}, {box.x, y}}});
            }
            break;
        }
        case Image::FillMethod::Radial360: {
            static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
            int o = img.fillOrigin;
            // An origin outside 0..3 falls back to the bottom.
            float start = kStart[(o >= 0 && o < 4) ? o : 0];
            float sweep = 360.0f * f * (img.fillClockwise ? -1.0f : 1.0f);
            Vec2 c{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
            // Directions are scaled to the box so the sweep follows the rectangle's own angles.
            auto dir = [&](float deg) {
                float r = deg * kDeg2Rad;
                return Vec2{std::cos(r) * box.width, std::sin(r) * box.height};
            };
            // Wedges of at most 90 degrees are convex, so each is the meet of two half-planes.
            int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 1e-4f)));
            // A fill of 0.6 sweeps 216 degrees, and 216 / 90 = 2.4 rounds up to three wedges of
            // 72. The small subtraction stops rounding noise just above a multiple of 90 from
            // adding a wedge.
            for (int i = 0; i < n; ++i) {
                float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(n);
                float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(n);
                // A clockwise sweep counts down; the half-planes below need the smaller angle
                // first, or they would meet in the opposite wedge.
                if (a1 < a0) std::swap(a0, a1);
                Vec2 d0 = dir(a0), d1 = dir(a1);
                region.pieces.push_back({{c, c + d0}, {c + d1, c}});
            }
            break;
        }
    }
    return region;
}

// Appends a convex polygon as triangles, positions still in local units.
void EmitPolygon(const std::vector<Vec2>& poly, Rect box, Rect uv, Color c, std::vector<DrawVertex>& verts) {
    if (poly.size() < 3) return;
    auto vertex = [&](Vec2 p) {
        float fx = box.width != 0 ? (p.x - box.x) / box.width : 0;
        float fy = box.height != 0 ? (p.y - box.y) / box.height : 0;
        // Texture v grows downwards from the region's top edge.
        return DrawVertex{p, {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height}, c};
    };
    // A fan around the first point: four corners give two triangles, five give three. It covers
    // the polygon exactly because the polygon is convex.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        verts.push_back(vertex(poly[0]));
        verts.push_back(vertex(poly[i]));
        verts.push_back(vertex(poly[i + 1]));
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height);
}

void Image::Populate(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || !ctx.out) return;
    Rect box = rt->rect();
    // Written as a negation so that a NaN size is turned away too.
    if (!(box.width > 0) || !(box.height > 0)) return;
    Color c = Mul(color, ctx.tint);
    if (c.a <= 0) return;
    if (type == Type::Filled && fillAmount_ <= 0) return;

    const Texture* tex = (sprite && sprite->texture) ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    MeshMemo::Key key;
    // The colour goes in with the tint already multiplied, so a button's tint change rebuilds,
    // while ctx.localToCanvas stays out because it is applied afterwards.
    key.Add(box.x), key.Add(box.y), key.Add(box.width), key.Add(box.height), key.Add(c);
    AddSettings(key);
    if (!built_ || !(key == builtFrom_)) {
        BuildLocal(box, c, tex, uv);
        packed_.clear();
        for (const DrawVertex& v : localVerts_) packed_.push_back({v.pos, Rgba8::From(v.color), ClampUv(v.uv)});
        builtFrom_ = key;
        built_ = true;
    }

    if (builtQuad_) {
        Vec2 q[4];
        for (int i = 0; i < 4; ++i) q[i] = ctx.ToCanvas(quad_[i]);
        ctx.out->AddQuad(q, c, tex, uv);
        return;
    }
    ScreenVertex* d = ctx.out->AppendTriangles(static_cast<uint32_t>(packed_.size()), tex);
    if (!d) return;
    for (const ScreenVertex& v : packed_) *d++ = {ctx.ToCanvas(v.pos), v.color, v.uv};
}

void Image::AddSettings(MeshMemo::Key& key) const {
    const Texture* tex = (sprite && sprite->texture) ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    // The texture is told apart by its address, added as two 32-bit halves so no bits of a 64-bit
    // pointer are lost.
    auto bits = reinterpret_cast<uintptr_t>(tex);
    key.Add(static_cast<uint32_t>(bits)), key.Add(static_cast<uint32_t>(static_cast<uint64_t>(bits) >> 32));
    key.Add(uv.x), key.Add(uv.y), key.Add(uv.width), key.Add(uv.height);
    key.Add(sprite ? sprite->rect.width : 0.0f), key.Add(sprite ? sprite->rect.height : 0.0f);
    key.Add(static_cast<uint32_t>(shape.kind)), key.Add(shape.thickness), key.Add(shape.roundness);
    key.Add(shape.points), key.Add(shape.innerRatio), key.Add(shape.segments);
    // One byte per setting: a clockwise Radial360 fill without aspect keeping is 1 + (2 << 8) + (1
    // << 16) = 66049.
    key.Add(static_cast<uint32_t>(type) | static_cast<uint32_t>(fillMethod) << 8 | static_cast<uint32_t>(fillClockwise) << 16 |
            static_cast<uint32_t>(preserveAspect) << 24);
    key.Add(fillOrigin), key.Add(fillAmount_);
}

void Image::AddLook(MeshMemo::Key& key, std::string& text) const {
    Graphic::AddLook(key, text);
    AddSettings(key);
}

// Leaves its result either in quad_ with builtQuad_ set, or in localVerts_. The flag and the list
// are reset first, so the early return for ShapeKind::None leaves no old geometry behind.
void Image::BuildLocal(Rect box, Color c, const Texture* tex, Rect uv) {
    builtQuad_ = false;
    localVerts_.clear();
    if (preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
        float aspect = sprite->rect.width / sprite->rect.height;
        // A 200 x 100 box with a square sprite narrows to 100 and moves right by 50. The fill and
        // the texture mapping then work on this smaller box.
        if (box.width / box.height > aspect) {
            float w = box.height * aspect;
            box.x += (box.width - w) * 0.5f;
            box.width = w;
        } else {
            float h = box.width / aspect;
            box.y += (box.height - h) * 0.5f;
            box.height = h;
        }
    }

    // The base outline: the rectangle, or the procedural shape when there is no sprite.
    std::vector<std::vector<Vec2>> base;
    if (!tex && shape.kind != ShapeKind::Rect) {
        if (shape.kind == ShapeKind::None) return;
        std::vector<DrawVertex> tris;
        ShapeMesh::Append(tris, shape, {box.x + box.width * 0.5f, box.y + box.height * 0.5f}, {box.width, box.height}, c);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) base.push_back({tris[i].pos, tris[i + 1].pos, tris[i + 2].pos});
    } else {
        base.push_back({{box.x, box.y}, {box.x + box.width, box.y}, {box.x + box.width, box.y + box.height}, {box.x, box.y + box.height}});
    }

    bool clip = type == Type::Filled && fillAmount_ < 1.0f;
    if (!clip && base.size() == 1) {
        for (int i = 0; i < 4; ++i) quad_[i] = base[0][static_cast<size_t>(i)];
        builtQuad_ = true;
        return;
    }
    if (!clip) {
        for (auto& poly : base) EmitPolygon(poly, box, uv, c, localVerts_);
    } else {
        // Each fill piece cuts its own copy of each base polygon; a copy left with fewer than
        // three points is dropped by EmitPolygon.
        FillRegion region = MakeFillRegion(*this, box);
        for (auto& piece : region.pieces)
            for (auto& poly : base) {
                std::vector<Vec2> p = poly;
                // Triangles from the shape mesh may wind either way; clip needs them anticlockwise.
                float area = 0;
                // Shoelace sum, twice the signed area: negative means clockwise.
                for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
                if (area < 0) std::reverse(p.begin(), p.end());
                for (auto& [a, b] : piece) ClipLeftOf(p, a, b);
                EmitPolygon(p, box, uv, c, localVerts_);
            }
    }
}

}  // namespace eng
