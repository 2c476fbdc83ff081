#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {
namespace {
constexpr int kPadding = 1;
}

GlyphAtlas& GlyphAtlas::Shared() {
    // Never destroyed: fonts held in other statics keep pointing at its pages until exit.
    static auto* atlas = new GlyphAtlas();
    return *atlas;
}

size_t GlyphAtlas::bytes() const {
    size_t n = 0;
    for (const auto& p : pages_) n += p->pixels().size();
    return n;
}

GlyphAtlas::Slot GlyphAtlas::Place(int w, int h, const uint8_t* alpha, int pitch) {
    if (w <= 0 || h <= 0 || w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) return {};
    // The lowest shelf that takes the glyph without wasting much of its height; sizes mix on
    // one page, so a small glyph never sits on a tall shelf.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= h && s.height <= h + h / 4 + 2 && s.x + w + kPadding <= kPageSize &&
            (!best || s.height < best->height))
            best = &s;
    if (!best) {
        if (pages_.empty() || nextShelfY_ + h + kPadding > kPageSize) {
            pages_.push_back(Texture::CreateAlpha(kPageSize, kPageSize, Texture::Filter::Linear));
            nextShelfY_ = kPadding;
        }
        // A shelf a little taller than its first glyph, so the next sizes up fit too.
        int height = std::min(h + h / 8 + 1, kPageSize - kPadding - nextShelfY_);
        shelves_.push_back({static_cast<int>(pages_.size()) - 1, nextShelfY_, height, kPadding});
        nextShelfY_ += height + kPadding;
        best = &shelves_.back();
    }
    Texture* page = pages_[static_cast<size_t>(best->page)].get();
    page->Update(best->x, best->y, w, h, alpha, pitch);
    constexpr float k = 1.0f / kPageSize;
    Slot slot{page, {static_cast<float>(best->x) * k, static_cast<float>(best->y) * k, static_cast<float>(w) * k,
                     static_cast<float>(h) * k}};
    best->x += w + kPadding;
    return slot;
}

}  // namespace eng
