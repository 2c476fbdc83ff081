/*
 * Keeps image pixels in memory and records which part has changed since the backend last took it.
 * Creation goes through Make, which gives the id, the zeroed storage and a dirty rectangle over
 * the whole texture; Update and SetPixel then write pixels and report them to MarkDirty. TakeDirty
 * hands that region over and resets it, and the destructor passes the id to the one release
 * listener, if set.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {
// Never destroyed: textures held in other statics may go away after it at exit.
std::function<void(uint64_t)>& ReleaseListener() {
    static auto* fn = new std::function<void(uint64_t)>();
    return *fn;
}
uint64_t& NextId() {
    static uint64_t id = 1;
    return id;
}
}  // namespace

std::shared_ptr<Texture> Texture::Make(int width, int height, Filter filter, Format format) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->filter_ = filter;
    t->format_ = format;
    t->id_ = NextId()++;
    // resize writes no zeros itself: the storage from ZeroedAllocator is already zeroed, which
    // gives transparent black.
    t->pixels_.resize(static_cast<size_t>(t->width_) * static_cast<size_t>(t->height_) * static_cast<size_t>(t->bytesPerPixel()));
    t->MarkDirty(0, 0, t->width_, t->height_);
    return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, const uint8_t* rgba, Filter filter) {
    std::shared_ptr<Texture> t = Make(width, height, filter, Format::Rgba);
    // Make raises sizes below 1 to 1, so without the size checks a 0 x 0 request would still read
    // one pixel from `rgba`. No second MarkDirty is needed, as Make has marked everything.
    if (rgba && width > 0 && height > 0) std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
    return t;
}

Texture::~Texture() {
    if (ReleaseListener()) ReleaseListener()(id_);
}

std::shared_ptr<Texture> Texture::CreateAlpha(int width, int height, Filter filter) {
    return Make(width, height, filter, Format::Alpha);
}

void Texture::Update(int x, int y, int w, int h, const uint8_t* rgba, int pitch) {
    // Clip to the texture so a glyph at the atlas edge can never write past the buffer.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0 || !rgba) return;
    const size_t bpp = static_cast<size_t>(bytesPerPixel());
    for (int row = y0; row < y1; ++row) {
        // The source start moves with the clipping: at x = -2 and w = 5, two source pixels are
        // skipped and at most three are copied in each row.
        const uint8_t* src = rgba + static_cast<size_t>(row - y) * static_cast<size_t>(pitch) + static_cast<size_t>(x0 - x) * bpp;
        uint8_t* dst = pixels_.data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x0)) * bpp;
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * bpp);
    }
    MarkDirty(x0, y0, x1 - x0, y1 - y0);
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (format_ == Format::Alpha) {
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = a;
        MarkDirty(x, y, 1, 1);
        return;
    }
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    MarkDirty(x, y, 1, 1);
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    ++version_;
    if (dirty_.w == 0) {
        dirty_ = {x, y, w, h};
        return;
    }
    // The region stays one box around both areas: {0, 0, 2, 2} joined with one pixel at (5, 5)
    // becomes {0, 0, 6, 6}.
    int x0 = std::min(dirty_.x, x), y0 = std::min(dirty_.y, y);
    int x1 = std::max(dirty_.x + dirty_.w, x + w), y1 = std::max(dirty_.y + dirty_.h, y + h);
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

Texture::Dirty Texture::TakeDirty() {
    Dirty d = dirty_;
    // Without a change in between, the next call returns w == 0; version() is left alone.
    dirty_ = {};
    return d;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> w = [] {
        const uint8_t px[4] = {255, 255, 255, 255};
        return Create(1, 1, px, Filter::Nearest);
    }();
    return w;
}

void Texture::SetReleaseListener(std::function<void(uint64_t id)> fn) { ReleaseListener() = std::move(fn); }

}  // namespace eng
