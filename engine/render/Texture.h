// An image that draw commands can sample; the window backend mirrors it on the GPU.
//
// The pixels live in memory (rows from the top, 4 bytes R, G, B, A each, or one alpha byte each
// for coverage masks such as the glyph atlas, which sample as white), so textures work the same
// headless. Every change bumps `version()` and grows the dirty rectangle, which the backend
// uploads before drawing; when a texture goes away the backend is told to free its copy.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Pixel storage that starts zeroed without writing the zeros: large blocks come from the system
// already zeroed, so the untouched part of a big atlas page takes no memory.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    // calloc already zeroed the memory: value-initialising it again would touch every page.
    template <class U>
    void construct(U*) {}
    template <class U, class... A>
    void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const { return true; }
};

class Texture {
public:
    enum class Filter { Nearest, Linear };
    // Rgba: 4 bytes a pixel. Alpha: one byte a pixel, read as white with that alpha.
    enum class Format { Rgba, Alpha };

    // A new texture of w x h pixels, transparent black unless `rgba` (w*h*4 bytes) is given.
    static std::shared_ptr<Texture> Create(int width, int height, const uint8_t* rgba = nullptr,
                                           Filter filter = Filter::Linear);
    // A new transparent alpha-only texture of w x h pixels.
    static std::shared_ptr<Texture> CreateAlpha(int width, int height, Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    Format format() const { return format_; }
    // Bytes per pixel of the format (4 or 1).
    int bytesPerPixel() const { return format_ == Format::Alpha ? 1 : 4; }
    // Unique for the life of the program (backends key their GPU copies by it).
    uint64_t id() const { return id_; }
    // Grows on every change of the pixels.
    uint64_t version() const { return version_; }

    // Copies a w x h block of pixels in the texture's format (`pitch` bytes per source row) to
    // (x, y) from the top-left.
    void Update(int x, int y, int w, int h, const uint8_t* pixels, int pitch);
    // Sets one pixel (an alpha texture keeps only `a`).
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // The pixel data in the texture's format, rows from the top.
    using Pixels = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;
    const Pixels& pixels() const { return pixels_; }

    // Region changed since the backend last took it (x, y, w, h; w == 0 when clean).
    struct Dirty { int x = 0, y = 0, w = 0, h = 0; };
    Dirty TakeDirty();

    // A 1 x 1 white texture (flat colour through a textured path).
    static const std::shared_ptr<Texture>& White();
    // Called with a texture's id when it is destroyed (the backend frees its copy).
    static void SetReleaseListener(std::function<void(uint64_t id)> fn);

private:
    Texture() = default;
    static std::shared_ptr<Texture> Make(int width, int height, Filter filter, Format format);
    void MarkDirty(int x, int y, int w, int h);
    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Linear;
    Format format_ = Format::Rgba;
    uint64_t id_ = 0, version_ = 0;
    Pixels pixels_;
    Dirty dirty_;
};

}  // namespace eng
