/*
 * Turns a list of points into a flat strip of triangles in x and y. GenerateVertices first works
 * out the distance along the line and a sideways offset at each point, then emits one quad per
 * segment, or several where the texture repeats. Neighbouring segments share the offset at their
 * common point, so their edges meet. BuildWorldMesh passes the result on with the texture.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {
namespace {
// Joins sharper than this stop growing (a hairpin turn would otherwise spike off to infinity).
constexpr float kMiterLimit = 2.0f;
// More texture repeats than this in one piece are drawn without cutting.
constexpr int kMaxCutsPerPiece = 256;

// Quarter turn to the left: (1, 0) becomes (0, 1).
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }

// Indexes outside the current count are ignored, so SetPositionCount has to come first.
void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return (i >= 0 && i < positionCount()) ? positions_[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::SetPositions(const std::vector<Vec3>& points) { positions_ = points; }

void LineRenderer::GenerateVertices(std::vector<DrawVertex>& out) const {
    std::vector<Vec2> pts;
    pts.reserve(positions_.size() + 1);
    Mat4 m;
    if (!useWorldSpace) m = transform()->localToWorldMatrix();
    for (const Vec3& p : positions_) {
        Vec3 w = useWorldSpace ? p : m.MultiplyPoint(p);
        pts.push_back({w.x, w.y});
    }
    // Repeats the first point to close the shape; two points stay an open line.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    size_t n = pts.size();
    if (n < 2) return;

    std::vector<float> dist(n, 0.0f);
    for (size_t i = 1; i < n; ++i) dist[i] = dist[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    float total = dist[n - 1];

    // Per-point offset from the centre line to the left edge, already scaled by half the width.
    std::vector<Vec2> offset(n);
    std::vector<float> t(n);
    for (size_t i = 0; i < n; ++i) {
        // When all points coincide there is no length to divide by, so t is spread evenly by
        // index.
        t[i] = total > 1e-6f ? dist[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        Vec2 dIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : Vec2{};
        Vec2 dOut = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : Vec2{};
        // Both ends of a closed line are the same point, so they take the same directions and the
        // seam gets a proper join.
        if (loop && n > 3 && (i == 0 || i == n - 1)) {
            dIn = (pts[n - 1] - pts[n - 2]).Normalized();
            dOut = (pts[1] - pts[0]).Normalized();
        }
        Vec2 nIn = Perp(dIn), nOut = Perp(dOut);
        Vec2 nrm = (nIn + nOut).Normalized();
        // At a full reversal the two normals cancel out, so one of them is used alone.
        if (nrm.SqrLength() < 1e-12f) nrm = dOut.SqrLength() > 0 ? nOut : nIn;
        float cosHalf = Vec2::Dot(nrm, dOut.SqrLength() > 0 ? nOut : nIn);
        // Widens the join to keep the strip's thickness: a 90 degree turn has cosHalf 0.707 and k
        // 1.414. From 120 degrees on, k stays at 2.
        float k = cosHalf > 1.0f / kMiterLimit ? 1.0f / cosHalf : kMiterLimit;
        float w = Mathf::LerpUnclamped(startWidth, endWidth, t[i]);
        offset[i] = nrm * (w * 0.5f * k);
    }

    bool textured = texture != nullptr;
    auto along = [&](size_t i) {
        float a = textureMode == TextureMode::Stretch ? t[i] : dist[i];
        return a * textureScale.x + textureOffset.x;
    };
    auto colorAt = [&](float tt) { return Color::Lerp(startColor, endColor, tt); };
    auto emit = [&](Vec2 ca, Vec2 oa, float ua, Color cola, Vec2 cb, Vec2 ob, float ub, Color colb) {
        if (textured) ua = Mathf::Clamp01(ua), ub = Mathf::Clamp01(ub);
        DrawVertex al{ca + oa, {ua, 0}, cola}, ar{ca - oa, {ua, 1}, cola};
        DrawVertex bl{cb + ob, {ub, 0}, colb}, br{cb - ob, {ub, 1}, colb};
        out.insert(out.end(), {ar, br, bl, ar, bl, al});
    };

    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        Color colA = colorAt(t[i]), colB = colorAt(t[i + 1]);
        float ua = textured ? along(i) : 0, ub = textured ? along(i + 1) : 0;
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        // Whole numbers strictly between the ends: from 0.5 to 2.5 the cuts are 1 and 2, at
        // fractions 0.25 and 0.75 of the piece.
        int firstCut = static_cast<int>(std::floor(lo)) + 1;
        int lastCut = static_cast<int>(std::ceil(hi)) - 1;
        bool cut = textured && lastCut >= firstCut && lastCut - firstCut < kMaxCutsPerPiece && hi - lo > 1e-6f;
        if (!cut) {
            if (textured) {
                // Within one repeat: shift into 0..1 by the whole repeats before it.
                float base = std::floor(lo);
                // Reached when a piece with too many repeats is left uncut: its high end lands on
                // 1 and emit clamps the low end to 0.
                if (hi - base > 1.0f) base = hi - 1.0f;
                ua -= base, ub -= base;
            }
            emit(a, offset[i], ua, colA, b, offset[i + 1], ub, colB);
            continue;
        }
        // Cut the piece at each whole repeat so texture coordinates never leave 0..1.
        std::vector<float> fs{0.0f};
        // When the coordinate falls along the piece, cuts are taken from high to low so the
        // fractions still rise.
        if (ub >= ua)
            for (int k = firstCut; k <= lastCut; ++k) fs.push_back((static_cast<float>(k) - ua) / (ub - ua));
        else
            for (int k = lastCut; k >= firstCut; --k) fs.push_back((static_cast<float>(k) - ua) / (ub - ua));
        fs.push_back(1.0f);
        for (size_t s = 0; s + 1 < fs.size(); ++s) {
            float f0 = fs[s], f1 = fs[s + 1];
            float u0 = Mathf::LerpUnclamped(ua, ub, f0), u1 = Mathf::LerpUnclamped(ua, ub, f1);
            // The nudge makes a cut that rounded to 0.9999999 count as 1, so its piece starts at 0
            // of the next repeat.
            float base = std::floor(std::min(u0, u1) + 1e-5f);
            emit(Vec2::Lerp(a, b, f0), Vec2::Lerp(offset[i], offset[i + 1], f0), u0 - base, Color::Lerp(colA, colB, f0),
                 Vec2::Lerp(a, b, f1), Vec2::Lerp(offset[i], offset[i + 1], f1), u1 - base, Color::Lerp(colA, colB, f1));
        }
    }
}

void LineRenderer::BuildWorldMesh(WorldMesh& out, float /*pixelsPerUnit*/) {
    static std::vector<DrawVertex> verts;
    verts.clear();
    GenerateVertices(verts);
    out.Add(verts, texture.get());
    out.Close();
}

}  // namespace eng
