// The box around a run of mesh or draw-list vertices (tests compare where glyphs and outlines lie).
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/core/Math.h"

namespace test {

// Bounding box of `count` vertices from `first` of any vertex array with a `pos`.
template <class Vertices>
eng::Rect BoxOf(const Vertices& vertices, size_t first, size_t count) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = first; i < first + count; ++i) {
        const eng::Vec2 p = vertices[i].pos;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace test
