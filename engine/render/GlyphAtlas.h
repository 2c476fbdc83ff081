// The one atlas every font face and size rasterises its glyphs into: alpha-only pages of a fixed
// size, shared by all faces, packed in shelves of similar height; a page is added when the others
// are full. Glyphs stay where they were placed for the whole run, so meshes that hold their
// texture coordinates never go stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

class GlyphAtlas {
public:
    // Pixels per page side.
    static constexpr int kPageSize = 1024;

    // Where a placed image landed: its page and its rectangle there (normalised, from the
    // top-left). `page` is null when the image could not be placed (larger than a page).
    struct Slot {
        const Texture* page = nullptr;
        Rect uv;
    };

    // The atlas the game's fonts share.
    static GlyphAtlas& Shared();

    // Copies a w x h alpha image (`pitch` bytes per row, rows from the top) into the atlas.
    Slot Place(int w, int h, const uint8_t* alpha, int pitch);

    // Pages in use.
    size_t pageCount() const { return pages_.size(); }
    // Bytes of pixels the pages hold.
    size_t bytes() const;

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

private:
    // A row of glyphs of about one height.
    struct Shelf {
        int page = 0;
        int y = 0, height = 0, x = 0;
    };
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;  // first free row on the newest page
};

}  // namespace eng
