/*
 * Turns character parts given in rig pixels into coloured triangles appended to the caller's
 * vertex list, plus an index list when one was supplied. Most shapes become a rim and a centre for
 * Emit, which maps the points through the pushed frames and tints the colour; rings append their
 * band themselves. Frames, flash and alpha are read as a part is painted, so set them first.
 * Outlines go in before their fills, which cover them when drawn in list order.
 */
#include "engine/render/RigPainter.h"

#include <cmath>

namespace eng {
namespace {
// Scratch point lists shared by every painter: a crowded field paints thousands of parts a
// frame, and painting is never nested.
std::vector<Vec2>& RimScratch() {
    static std::vector<Vec2> v;
    return v;
}
std::vector<Vec2>& GrownScratch() {
    static std::vector<Vec2> v;
    return v;
}
std::vector<DrawVertex>& RingScratch() {
    static std::vector<DrawVertex> v;
    return v;
}
std::vector<uint32_t>& RingIndexScratch() {
    static std::vector<uint32_t> v;
    return v;
}
}  // namespace

RigPainter::RigPainter(std::vector<DrawVertex>& out, float pixel, Color outline)
    : out_(out), pixel_(pixel), outline_(outline) {}

RigPainter::RigPainter(std::vector<DrawVertex>& out, std::vector<uint32_t>& indices, float pixel, Color outline)
    : out_(out), indices_(&indices), pixel_(pixel), outline_(outline) {}

// Sine and cosine are taken once here because Map runs for each point painted. Pushes past the
// sixteenth frame are only counted, so their own pops cancel the count and leave the real frames
// alone.
void RigPainter::Push(Vec2 pivot, float angleDeg, Vec2 offset) {
    if (depth_ >= kMaxDepth) {
        ++overflow_;
        return;
    }
    float a = angleDeg * kDeg2Rad;
    stack_[depth_++] = {pivot, std::cos(a), std::sin(a), offset};
}

void RigPainter::Pop() {
    if (overflow_ > 0) --overflow_;
    else if (depth_ > 0) --depth_;
}

Vec2 RigPainter::Map(Vec2 p) const {
    // Innermost frame first: a hand turns about the elbow, then the arm about the shoulder.
    for (int i = depth_; i-- > 0;) {
        const Frame& f = stack_[i];
        // With pivot (1, 0), 90 degrees and offset (0, 2), the point (3, 0) turns to (1, 2) and
        // then moves to (1, 4).
        Vec2 d = p - f.pivot;
        p = f.pivot + Vec2{d.x * f.c - d.y * f.s, d.x * f.s + d.y * f.c} + f.offset;
    }
    // Scaling comes last, so pivots and offsets stay in rig pixels.
    return p * pixel_;
}

Color RigPainter::Final(Color c) const {
    // The flash takes the part's own alpha, so it tints a see-through part without making it
    // solid.
    Color o = flashAmount_ > 0 ? Color::Lerp(c, flash_.WithAlpha(c.a), flashAmount_) : c;
    o.a *= alpha_;
    return o;
}

Color RigPainter::Shade(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k) * 0.9f + 0.1f * k * c.b, c.a}; }
Color RigPainter::Light(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

void RigPainter::Emit(const Vec2* rim, size_t n, Vec2 centre, Color c) {
    // Covers ShapeKind::None too, whose outline is empty.
    if (n < 3) return;
    Color fc = Final(c);
    Vec2 mc = Map(centre);
    if (indices_) {
        // A fan: the centre, then the rim; the same triangles as the list below, in its order.
        const auto base = static_cast<uint32_t>(out_.size());
        out_.resize(base + n + 1);
        // Taken after the resize, which may move the storage.
        DrawVertex* d = out_.data() + base;
        *d++ = {mc, {}, fc};
        for (size_t i = 0; i < n; ++i) *d++ = {Map(rim[i]), {}, fc};
        const size_t at = indices_->size();
        indices_->resize(at + n * 3);
        uint32_t* t = indices_->data() + at;
        for (uint32_t i = 0; i < n; ++i) {
            *t++ = base;
            *t++ = base + 1 + (i > 0 ? i - 1 : static_cast<uint32_t>(n) - 1);
            *t++ = base + 1 + i;
        }
        return;
    }
    // Starting from the last point closes the outline: the first triangle is centre, last, first.
    Vec2 prev = Map(rim[n - 1]);
    size_t at = out_.size();
    out_.resize(at + n * 3);
    DrawVertex* d = out_.data() + at;
    for (size_t i = 0; i < n; ++i) {
        Vec2 cur = Map(rim[i]);
        *d++ = {mc, {}, fc};
        *d++ = {prev, {}, fc};
        *d++ = {cur, {}, fc};
        prev = cur;
    }
}

void RigPainter::Flat(ShapeKind kind, float x, float y, float w, float h, Color fill) {
    Shape sh{kind};
    // Few sides: at a character's size a dozen reads as round and keeps the pixel-art edge.
    sh.segments = kind == ShapeKind::Ring ? 16 : 12;
    Vec2 c{x + w * 0.5f, y + h * 0.5f};
    if (kind == ShapeKind::Ring) {
        // Rings are thin bands: paint as an outer disc with a see-through middle is not possible
        // with flat triangles, so build the band itself.
        std::vector<DrawVertex>& tmp = RingScratch();
        std::vector<uint32_t>& idx = RingIndexScratch();
        tmp.clear();
        idx.clear();
        // Built in scratch first, because the points still have to go through Map. The indices
        // count from the scratch list's start, hence the added base below.
        ShapeMesh::AppendIndexed(tmp, idx, sh, c, {w, h}, fill);
        Color fc = Final(fill);
        if (indices_) {
            const auto base = static_cast<uint32_t>(out_.size());
            for (auto& v : tmp) out_.push_back({Map(v.pos), {}, fc});
            for (uint32_t i : idx) indices_->push_back(base + i);
        } else {
            for (uint32_t i : idx) out_.push_back({Map(tmp[i].pos), {}, fc});
        }
        return;
    }
    std::vector<Vec2>& rim = RimScratch();
    ShapeMesh::OutlineInto(rim, sh, c, {w, h});
    Emit(rim.data(), rim.size(), c, fill);
}

void RigPainter::Part(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined) {
    // One pixel more on each side keeps the centre in place: x 2, w 4 becomes x 1, w 6. The
    // outline fades along with the fill's alpha.
    if (outlined) Flat(kind, x - 1, y - 1, w + 2, h + 2, outline_.WithAlpha(fill.a * outline_.a));
    Flat(kind, x, y, w, h, fill);
}

void RigPainter::ShadedPart(ShapeKind kind, float x, float y, float w, float h, Color fill, bool outlined) {
    Part(kind, x, y, w, h, fill, outlined);
    if (kind == ShapeKind::Circle || kind == ShapeKind::Capsule) {
        // A lit disc up and to the front leaves a shadow crescent at the back and bottom.
        Flat(kind, x + w * 0.12f, y + h * 0.2f, w * 0.78f, h * 0.78f, Light(fill, 0.12f));
        Flat(ShapeKind::Circle, x + w * 0.55f, y + h * 0.62f, w * 0.18f, h * 0.18f, Light(fill, 0.55f));
        return;
    }
    // At least one whole pixel: h 10 gives 3, while h 1 would round to 0.
    float band = std::max(1.0f, std::round(h * 0.28f));
    if (kind == ShapeKind::RoundedRect || kind == ShapeKind::Rect) {
        Flat(ShapeKind::Rect, x + 1, y, w - 2, band, Shade(fill, 0.25f));
        Flat(ShapeKind::Rect, x + 1, y + h - 1, w - 2, 1, Light(fill, 0.35f));
    } else {
        // Straight bands would stick out past slanted sides, so other kinds get a smaller, lighter
        // copy of themselves.
        Flat(kind, x + w * 0.2f, y + h * 0.35f, w * 0.6f, h * 0.5f, Light(fill, 0.18f));
    }
}

void RigPainter::Bar(Vec2 a, Vec2 b, float width, Color fill, bool outlined) {
    Vec2 d = (b - a).Normalized();
    Vec2 n{-d.y, d.x};
    auto quad = [&](float half, float ext, Color c) {
        Vec2 e = d * ext;
        // The corners run around the bar, a's end and then b's, so the fan does not cross itself.
        const Vec2 rim[4] = {a - e + n * half, a - e - n * half, b + e - n * half, b + e + n * half};
        Emit(rim, 4, (a + b) * 0.5f, c);
    };
    if (outlined) quad(width * 0.5f + 1, 1, outline_.WithAlpha(fill.a * outline_.a));
    quad(width * 0.5f, 0, fill);
}

void RigPainter::Poly(const std::vector<Vec2>& pts, Color fill, bool outlined) {
    Poly(pts.data(), pts.size(), fill, outlined);
}

void RigPainter::Poly(std::initializer_list<Vec2> pts, Color fill, bool outlined) {
    Poly(pts.begin(), pts.size(), fill, outlined);
}

void RigPainter::Poly(const Vec2* pts, size_t n, Color fill, bool outlined) {
    // Returning here also keeps the mean below from dividing by zero.
    if (n < 3) return;
    Vec2 c;
    for (size_t i = 0; i < n; ++i) c += pts[i];
    c = c / static_cast<float>(n);
    if (outlined) {
        std::vector<Vec2>& grown = GrownScratch();
        grown.clear();
        for (size_t i = 0; i < n; ++i) {
            // Corners move straight away from the mean, so edges move less than 1.2: on a square
            // each side shifts by about 0.85 pixels.
            Vec2 d = (pts[i] - c).Normalized();
            grown.push_back(pts[i] + d * 1.2f);
        }
        Emit(grown.data(), grown.size(), c, outline_.WithAlpha(fill.a * outline_.a));
    }
    Emit(pts, n, c, fill);
}

}  // namespace eng
