#include "engine/backend/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#ifdef KS_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {
namespace {
constexpr int kRefW = 1080, kRefH = 1920;
// A frame longer than this (a stall, a debugger break) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The GL driver frees and allocates its vertex upload buffers inside every present. With glibc's
// moving thresholds the freed top of the heap was trimmed now and then and faulted in again by the
// next frames, in bursts of slow frames; fixed thresholds keep those buffers in the heap, mapped,
// from one frame to the next.
void KeepHeapAcrossFrames() {
#ifdef __GLIBC__
    static bool done = false;
    if (done) return;
    done = true;
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

// Mesa's software rasteriser starts a thread per core by default. A frame of this game is a few
// thousand triangles: past a few threads, waking and joining them every frame costs more than the
// rasterising they share, on the main thread too. Two keep a frame's rasterising to a few
// milliseconds with the least overhead (one would hold the frame rate too, with less headroom).
// Read when the GL context is made; a value the user set stays, and other drivers ignore it.
constexpr const char* kSoftwareRasteriserThreads = "2";
void LimitSoftwareRasteriserThreads() {
    if (!EnvSet("LP_NUM_THREADS")) setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, 0);
}
}  // namespace

#ifdef KS_SANITIZE
namespace {
// Sanitizer builds keep the GL driver's libraries mapped until the process ends. SDL unloads them
// when its video shuts down, and whatever the driver still held then reads as a leak from an
// unknown module, which no suppression can name.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> driver;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"libEGL", "libGL", "libglapi", "_dri.so", "libgallium"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &driver);
    for (const std::string& lib : driver) dlopen(lib.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
}  // namespace
#endif

SdlBackend::SdlBackend(const SdlBackendOptions& options) : options_(options), alive_(std::make_shared<bool>(true)) {
    RenderSystem::Ensure();
    KeepHeapAcrossFrames();
    LimitSoftwareRasteriserThreads();
    // Without a display server the offscreen driver still gives a window and a software renderer.
    if (!EnvSet("SDL_VIDEODRIVER") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Only what the game uses: the game-controller subsystems can take seconds to start.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        LogWarning("SDL audio unavailable ({}); using the dummy audio driver", SDL_GetError());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            const char* drv = std::getenv("SDL_VIDEODRIVER");
            if (!drv || std::string(drv) != "offscreen") {
                LogWarning("SDL video failed ({}); trying the offscreen driver", SDL_GetError());
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
            }
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                error_ = std::string("SDL_Init failed: ") + SDL_GetError();
                LogError("{}", error_);
                return;
            }
        }
        initedSdl_ = true;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) LogWarning("No audio at all: {}", SDL_GetError());
    }
    initedSdl_ = true;

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) {
        // Fit the portrait reference shape into the usable desktop, leaving room for decorations.
        SDL_Rect usable{0, 0, kRefW / 2, kRefH / 2};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, kRefW / 2, kRefH / 2};
        int maxH = static_cast<int>(usable.h * 0.92);
        int maxW = static_cast<int>(usable.w * 0.95);
        h = std::min(maxH, maxW * kRefH / kRefW);
        w = h * kRefW / kRefH;
        if (w <= 0 || h <= 0) w = kRefW / 2, h = kRefH / 2;
    }
    // The renderer draws in order and never tests depth: no depth buffer (SDL asks for one by
    // default), which saves its memory and, on Mesa's software rasteriser, lets plain 2D frames
    // take the rasteriser's fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error_ = std::string("SDL_CreateWindow failed: ") + SDL_GetError();
        LogError("{}", error_);
        return;
    }
    if (!options_.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("SDL_CreateRenderer failed: ") + SDL_GetError();
        LogError("{}", error_);
        return;
    }
#ifdef KS_SANITIZE
    KeepGraphicsDriverLoaded();
#endif
    // Frames are paced by the target frame rate, not the display.
    SDL_RenderSetVSync(renderer_, 0);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    std::weak_ptr<bool> alive = alive_;
    Texture::SetReleaseListener([this, alive](uint64_t id) {
        if (!alive.expired()) ReleaseTexture(id);
    });
    UpdateDrawableSize();
    // SDL starts text input by default on desktops; the game's keyboard decides instead.
    SDL_StopTextInput();
    textInputOn_ = false;
    Log("Window {}x{} (drawable {}x{}), renderer \"{}\", video driver \"{}\"", w, h, drawW_, drawH_, rendererName(),
        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
}

SdlBackend::~SdlBackend() {
    alive_.reset();
    if (keptTexture_) SDL_DestroyTexture(keptTexture_);
    Texture::SetReleaseListener(nullptr);
    for (auto& [id, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (initedSdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "";
}

void SdlBackend::UpdateDrawableSize() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &winW_, &winH_);
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        drawW_ = w, drawH_ = h;
    } else {
        drawW_ = winW_, drawH_ = winH_;
    }
    Input::SetScreenSize(drawW_, drawH_);
}

void SdlBackend::SyncTextInput() {
    auto k = TouchScreenKeyboard::Current();
    bool want = k && k->active() && k->status() == TouchScreenKeyboard::Status::Visible;
    if (want && !textInputOn_) SDL_StartTextInput();
    if (!want && textInputOn_) SDL_StopTextInput();
    textInputOn_ = want;
}

int SdlBackend::FingerSlot(int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // Touches take the lowest free id from 1 up; id 0 belongs to the mouse.
    int id = 1;
    auto taken = [&](int candidate) {
        for (auto& [f, slot] : fingers_)
            if (slot == candidate) return true;
        return false;
    };
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    auto toScreen = [&](int x, int y) {
        // Window points to drawable pixels, with y flipped to the bottom-left origin.
        float sx = winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1.0f;
        float sy = winH_ > 0 ? static_cast<float>(drawH_) / static_cast<float>(winH_) : 1.0f;
        return Vec2{static_cast<float>(x) * sx, static_cast<float>(drawH_) - static_cast<float>(y) * sy};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            Input::FeedKey(static_cast<KeyCode>(e.key.keysym.sym), true);
            if (e.key.keysym.sym == SDLK_ESCAPE)
                if (auto k = TouchScreenKeyboard::Current(); k && k->active())
                    k->Dismiss(TouchScreenKeyboard::Status::Canceled);
            break;
        case SDL_KEYUP:
            Input::FeedKey(static_cast<KeyCode>(e.key.keysym.sym), false);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::FeedPointer(0, toScreen(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN, e.type == SDL_MOUSEBUTTONUP);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::FeedPointerMove(0, toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            Vec2 pos{e.tfinger.x * static_cast<float>(drawW_), (1.0f - e.tfinger.y) * static_cast<float>(drawH_)};
            int id = FingerSlot(static_cast<int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERMOTION) {
                Input::FeedPointerMove(id, pos);
            } else {
                Input::FeedPointer(id, pos, e.type == SDL_FINGERDOWN, e.type == SDL_FINGERUP);
                if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<int64_t>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept lead's texture may have lost its pixels: it is drawn again when next kept.
            kept_.corners.clear();
            break;
        case SDL_WINDOWEVENT:
            TrackFocus(e);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocusLost();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateDrawableSize();
            break;
        default:
            break;
    }
}

void SdlBackend::TrackFocus(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus_.Feed(FocusTracker::Event::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focus_.Feed(FocusTracker::Event::FocusLost); break;
        case SDL_WINDOWEVENT_MINIMIZED: focus_.Feed(FocusTracker::Event::Minimised); break;
        case SDL_WINDOWEVENT_RESTORED: focus_.Feed(FocusTracker::Event::Restored); break;
        default: break;
    }
}

bool SdlBackend::WaitWhileSuspended() {
    if (!initedSdl_) return true;
    // Sleeps in the event queue instead of spinning; only focus, size and quit matter meanwhile.
    SDL_Event e;
    bool keepGoing = true;
    if (SDL_WaitEventTimeout(&e, 100)) {
        do {
            if (e.type == SDL_QUIT) keepGoing = false;
            if (e.type != SDL_WINDOWEVENT) continue;
            if (eventHook_ && eventHook_(e)) continue;
            HandleEvent(e);
        } while (SDL_PollEvent(&e));
    }
    // The time spent away is not a frame: the next one starts afresh.
    if (!focus_.suspended()) firstFrame_ = true;
    return keepGoing;
}

bool SdlBackend::PumpEvents() {
    bool keepGoing = true;
    if (!initedSdl_) return true;
    UpdateDrawableSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepGoing = false;
        if (eventHook_ && eventHook_(e)) continue;
        HandleEvent(e);
    }
    SyncTextInput();
    return keepGoing;
}

double SdlBackend::NextFrameDelta() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    double period = 1.0 / fps;
    if (firstFrame_) {
        firstFrame_ = false;
        lastCounter_ = dueCounter_ = SDL_GetPerformanceCounter();
        return period;
    }
    // Frames fall due on a fixed schedule; the pacer sleeps in whole milliseconds until about
    // 1 ms before the next one is due and then lets it start. It never spins on the clock: a
    // frame that starts up to a millisecond early costs nothing, because the next one is due a
    // period after this one's due time, not after the moment the sleep ended.
    const auto periodTicks = static_cast<uint64_t>(period * freq);
    const auto leadTicks = static_cast<uint64_t>(freq / 1000.0);
    uint64_t due = dueCounter_ + periodTicks;
    uint64_t now = SDL_GetPerformanceCounter();
    while (now + leadTicks < due) {
        auto ms = static_cast<Uint32>(static_cast<double>(due - leadTicks - now) * 1000.0 / freq);
        if (ms == 0) break;
        SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
    }
    // After a stall of more than a frame the schedule starts again from now (no catch-up burst).
    dueCounter_ = (now > due + periodTicks) ? now : due;
    double delta = static_cast<double>(now - lastCounter_) / freq;
    lastCounter_ = now;
    return std::min(delta, kMaxFrameSeconds);
}

SDL_Texture* SdlBackend::TextureFor(const Texture* tex) {
    if (!tex || !renderer_) return nullptr;
    GpuTexture& g = textures_[tex->id()];
    if (!g.texture) {
        g.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(), tex->height());
        if (!g.texture) {
            LogError("Could not create a {}x{} texture: {}", tex->width(), tex->height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(g.texture, tex->filter() == Texture::Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        g.version = 0;
    }
    if (g.version != tex->version()) {
        auto* t = const_cast<Texture*>(tex);
        Texture::Dirty d = t->TakeDirty();
        // A fresh GPU copy needs everything, not only what changed since the last upload.
        if (g.version == 0 || d.w == 0) d = {0, 0, tex->width(), tex->height()};
        SDL_Rect r{d.x, d.y, d.w, d.h};
        const size_t bpp = static_cast<size_t>(tex->bytesPerPixel());
        const uint8_t* src = tex->pixels().data() + (static_cast<size_t>(d.y) * static_cast<size_t>(tex->width()) + static_cast<size_t>(d.x)) * bpp;
        if (tex->format() == Texture::Format::Alpha) {
            // The renderer has no alpha-only format: the changed block goes up as white with
            // that alpha (only the block, so a new glyph costs its own size).
            static std::vector<uint8_t> rgba;
            rgba.resize(static_cast<size_t>(d.w) * static_cast<size_t>(d.h) * 4);
            for (int y = 0; y < d.h; ++y)
                for (int x = 0; x < d.w; ++x) {
                    uint8_t* o = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(d.w) + static_cast<size_t>(x)) * 4];
                    o[0] = o[1] = o[2] = 255;
                    o[3] = src[static_cast<size_t>(y) * static_cast<size_t>(tex->width()) + static_cast<size_t>(x)];
                }
            SDL_UpdateTexture(g.texture, &r, rgba.data(), d.w * 4);
        } else {
            SDL_UpdateTexture(g.texture, &r, src, tex->width() * 4);
        }
        g.version = tex->version();
    }
    return g.texture;
}

void SdlBackend::ReleaseTexture(uint64_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

// The list's vertices are SDL's own, so the renderer reads them where they lie.
static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(ScreenVertex, pos) == offsetof(SDL_Vertex, position));
static_assert(offsetof(ScreenVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(ScreenVertex, uv) == offsetof(SDL_Vertex, tex_coord));

void SdlBackend::Geometry(SDL_Texture* tex, const ScreenVertex* v, uint32_t n, const int32_t* idx, uint32_t ni) {
    if (SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(n), idx,
                           static_cast<int>(ni)) != 0) {
        static bool warned = false;
        if (!warned) LogWarning("SDL_RenderGeometry failed: {}", SDL_GetError());
        warned = true;
    }
}

namespace {
// An opaque stretch of triangles this small is drawn blended with its neighbours: one more draw
// call costs more than blending a few pixels saves.
constexpr float kMinUnblendedPixels = 64.0f * 64.0f;

// Below this many triangles the frame's still lead is drawn as it is, not kept.
constexpr size_t kMinKeptLeadTriangles = 256;

uint32_t TriangleCount(const DrawCommand& c) { return (c.indexCount ? c.indexCount : c.vertexCount) / 3; }

bool Drawable(const DrawList& list, const DrawCommand& c) {
    return c.vertexCount != 0 && c.firstVertex + c.vertexCount <= list.vertices.size() &&
           (!c.indexCount || c.firstIndex + c.indexCount <= list.indices.size());
}

float TriangleArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    return std::abs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) * 0.5f;
}
}  // namespace

// A flat triangle whose three corners have full alpha covers what lies under it, blended or not,
// and the same bytes land either way (source times one plus destination times zero). Drawn
// without blending, a software rasteriser neither reads nor mixes the pixels under it, and
// Mesa's skips whatever an opaque triangle covers whole screen tiles of. So a flat command goes
// out as runs: large opaque stretches unblended, the rest blended, in their order.
void SdlBackend::DrawFlat(const DrawList& list, const DrawCommand& c, uint32_t from, uint32_t to) {
    const ScreenVertex* v = &list.vertices[c.firstVertex];
    const int32_t* idx = c.indexCount ? &list.indices[c.firstIndex] : nullptr;
    const uint32_t triangles = std::min(to, TriangleCount(c));
    auto corner = [&](uint32_t t, uint32_t k) -> const ScreenVertex& {
        return v[idx ? idx[t * 3 + k] : static_cast<int32_t>(t * 3 + k)];
    };
    auto draw = [&](uint32_t from, uint32_t to, bool opaque) {
        if (from == to) return;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (idx) {
            Geometry(nullptr, v, c.vertexCount, idx + from * 3, (to - from) * 3);
        } else {
            Geometry(nullptr, v + from * 3, (to - from) * 3, nullptr, 0);
        }
    };
    // [runStart, t) is blended so far; [opaqueStart, t) the opaque stretch at its end.
    uint32_t runStart = from, opaqueStart = from;
    float opaqueArea = 0;
    for (uint32_t t = from; t < triangles; ++t) {
        const ScreenVertex &a = corner(t, 0), &b = corner(t, 1), &d = corner(t, 2);
        if ((a.color.a & b.color.a & d.color.a) == 255) {
            opaqueArea += TriangleArea(a, b, d);
            continue;
        }
        if (opaqueArea >= kMinUnblendedPixels) {
            draw(runStart, opaqueStart, false);
            draw(opaqueStart, t, true);
            runStart = t;
        }
        opaqueStart = t + 1;
        opaqueArea = 0;
    }
    if (opaqueArea >= kMinUnblendedPixels) {
        draw(runStart, opaqueStart, false);
        draw(opaqueStart, triangles, true);
    } else {
        draw(runStart, triangles, false);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::ReadLead(const DrawList& list, Lead& out) {
    out.corners.clear();
    out.clips.clear();
    out.commands.clear();
    out.clear = RenderSystem::clearColor();
    out.width = drawW_, out.height = drawH_;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawKind::ClipPush && out.corners.empty()) {
            out.clips.push_back(c.clip);
            continue;
        }
        if (c.kind != DrawKind::Triangles || c.texture || !Drawable(list, c)) break;
        const ScreenVertex* v = &list.vertices[c.firstVertex];
        const int32_t* idx = c.indexCount ? &list.indices[c.firstIndex] : nullptr;
        const uint32_t n = TriangleCount(c) * 3;
        const size_t at = out.corners.size();
        out.corners.resize(at + n);
        ScreenVertex* d = out.corners.data() + at;
        // The lead ends at the first triangle shaded across its corners: a texture holds its
        // pixels the other way up, and a colour interpolated the other way up can come out a
        // step apart. A single colour comes out the same.
        uint32_t k = 0;
        for (; k < n; k += 3) {
            for (uint32_t j = 0; j < 3; ++j) d[k + j] = v[idx ? idx[k + j] : static_cast<int32_t>(k + j)];
            if (!(d[k].color == d[k + 1].color && d[k].color == d[k + 2].color)) break;
        }
        out.corners.resize(at + k);
        out.commands.push_back({i, static_cast<uint32_t>(out.corners.size() / 3)});
        if (k < n) break;
    }
}

namespace {
// How many leading triangles two leads share (none when their clips, clear colour or size differ).
size_t SharedTriangles(const SdlBackend::Lead& a, const SdlBackend::Lead& b) {
    if (a.width != b.width || a.height != b.height || !(a.clear == b.clear) || a.clips.size() != b.clips.size()) return 0;
    for (size_t i = 0; i < a.clips.size(); ++i)
        if (!(a.clips[i] == b.clips[i])) return 0;
    const size_t n = std::min(a.corners.size(), b.corners.size()) / 3;
    for (size_t t = 0; t < n; ++t)
        if (std::memcmp(&a.corners[t * 3], &b.corners[t * 3], sizeof(ScreenVertex) * 3) != 0) return t;
    return n;
}
}  // namespace

// The ground and the camera's background lead every frame's list and, once the camera has come to
// rest, stay the same from frame to frame. Once the same lead has come two frames running, it is
// drawn into a texture of the window's size, and from then on each frame copies that texture (one
// unblended quad, texel for pixel) instead of clearing and drawing the lead's triangles again,
// for as long as the frame's lead still begins with the kept one. The copy lands the very pixels
// the lead's own drawing would have.
bool SdlBackend::DrawKeptLead(const DrawList& list, size_t& resumeCommand, uint32_t& resumeTriangle) {
    ReadLead(list, lead_);
    size_t kept = kept_.corners.size() / 3;
    const bool hit = keptTexture_ && kept && SharedTriangles(lead_, kept_) == kept;
    if (!hit) {
        const size_t stable = SharedTriangles(lead_, previous_);
        // What is left of the kept lead has stood still the longest (the ground, under a shadow
        // or a mark that came and changed after it): kept again at once and alone, a tail that
        // keeps changing stops sending frame after frame back to drawing whole.
        const size_t survived = keptTexture_ && kept ? SharedTriangles(lead_, kept_) : 0;
        const bool again = stable >= kMinKeptLeadTriangles && stable == previousStable_;
        previousStable_ = stable;
        std::swap(previous_, lead_);
        const size_t keep = survived >= kMinKeptLeadTriangles ? survived : (again ? stable : 0);
        if (!keep || !KeepLead(list, previous_, keep)) return false;
        kept = keep;
    }
    const Lead& lead = hit ? lead_ : previous_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, keptTexture_, nullptr, nullptr);
    // Carry on from the first triangle the texture does not hold.
    resumeCommand = list.commands.size();
    resumeTriangle = 0;
    uint32_t before = 0;
    for (const auto& [command, end] : lead.commands) {
        if (kept < end) {
            resumeCommand = command;
            resumeTriangle = static_cast<uint32_t>(kept - before);
            return true;
        }
        before = end;
        resumeCommand = command + 1;
    }
    return true;
}

bool SdlBackend::KeepLead(const DrawList& list, const Lead& lead, size_t triangles) {
    if (keptTexture_ && (keptW_ != drawW_ || keptH_ != drawH_)) {
        SDL_DestroyTexture(keptTexture_);
        keptTexture_ = nullptr;
    }
    if (!keptTexture_) {
        keptTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, drawW_, drawH_);
        if (!keptTexture_) return false;
        keptW_ = drawW_, keptH_ = drawH_;
        SDL_SetTextureBlendMode(keptTexture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(keptTexture_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, keptTexture_) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(lead.clear.r), ToByte(lead.clear.g), ToByte(lead.clear.b), 255);
    SDL_RenderClear(renderer_);
    size_t resumeCommand = 0;
    std::vector<SDL_Rect> clips;
    uint32_t before = 0;
    for (const auto& [command, end] : lead.commands) {
        if (before >= triangles) break;
        // The clips come first; the first triangles' command opens after them.
        for (; resumeCommand < command; ++resumeCommand)
            if (list.commands[resumeCommand].kind == DrawKind::ClipPush) PushClip(list.commands[resumeCommand].clip, clips);
        DrawFlat(list, list.commands[command], 0, static_cast<uint32_t>(std::min<size_t>(end, triangles) - before));
        before = end;
        resumeCommand = command + 1;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    kept_.corners.assign(lead.corners.begin(), lead.corners.begin() + static_cast<std::ptrdiff_t>(triangles * 3));
    kept_.clips = lead.clips;
    kept_.clear = lead.clear;
    kept_.width = lead.width, kept_.height = lead.height;
    return true;
}

void SdlBackend::PushClip(const Rect& clip, std::vector<SDL_Rect>& clips) {
    const float h = static_cast<float>(drawH_);
    SDL_Rect r{static_cast<int>(clip.x), static_cast<int>(h - (clip.y + clip.height)), static_cast<int>(clip.width + 0.5f),
               static_cast<int>(clip.height + 0.5f)};
    if (!clips.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&clips.back(), &r, &inter)) inter = {0, 0, 0, 0};
        r = inter;
    }
    clips.push_back(r);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::DrawFrame(const DrawList& list) {
    size_t command = 0;
    uint32_t triangle = 0;
    if (software_ || !DrawKeptLead(list, command, triangle)) {
        Color cc = RenderSystem::clearColor();
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), 255);
        SDL_RenderClear(renderer_);
        command = 0, triangle = 0;
    }
    ExecuteFrom(list, command, triangle);
}

void SdlBackend::Execute(const DrawList& list) { ExecuteFrom(list, 0, 0); }

void SdlBackend::ExecuteFrom(const DrawList& list, size_t firstCommand, uint32_t firstTriangle) {
    if (!renderer_) return;
    // SDL's software renderer draws two triangles in a row that share an edge and look like an
    // upright rectangle as a plain rectangle (even a diamond's halves): there, each command goes
    // through a copy as a triangle list with every third corner nudged by a fraction of a pixel,
    // which keeps it on the true triangle path, invisibly. The accelerated renderers take the
    // list as it is.
    static std::vector<SDL_Vertex> nudged;
    auto softwareGeometry = [&](SDL_Texture* tex, const DrawCommand& c) {
        const ScreenVertex* v = &list.vertices[c.firstVertex];
        const int32_t* idx = c.indexCount ? &list.indices[c.firstIndex] : nullptr;
        const uint32_t n = c.indexCount ? c.indexCount : c.vertexCount;
        nudged.resize(n);
        for (uint32_t i = 0; i < n; ++i) {
            const ScreenVertex& s = v[idx ? idx[i] : static_cast<int32_t>(i)];
            nudged[i] = {{s.pos.x + (i % 3 == 2 ? 1.0f / 1024.0f : 0.0f), s.pos.y}, {s.color.r, s.color.g, s.color.b, s.color.a},
                         {s.uv.x, s.uv.y}};
        }
        Geometry(tex, reinterpret_cast<const ScreenVertex*>(nudged.data()), n, nullptr, 0);
    };
    // Clips the kept lead pushed stand as they did after it.
    std::vector<SDL_Rect> clips;
    for (size_t i = 0; i < firstCommand && i < list.commands.size(); ++i)
        if (list.commands[i].kind == DrawKind::ClipPush) PushClip(list.commands[i].clip, clips);
    for (size_t i = firstCommand; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        switch (c.kind) {
            case DrawKind::ClipPush:
                PushClip(c.clip, clips);
                break;
            case DrawKind::ClipPop:
                if (!clips.empty()) clips.pop_back();
                SDL_RenderSetClipRect(renderer_, clips.empty() ? nullptr : &clips.back());
                break;
            case DrawKind::Triangles: {
                if (!Drawable(list, c)) break;
                SDL_Texture* tex = TextureFor(c.texture);
                if (c.texture && !tex) break;
                if (software_) {
                    softwareGeometry(tex, c);
                } else if (!tex) {
                    DrawFlat(list, c, i == firstCommand ? firstTriangle : 0, TriangleCount(c));
                } else {
                    Geometry(tex, &list.vertices[c.firstVertex], c.vertexCount,
                             c.indexCount ? &list.indices[c.firstIndex] : nullptr, c.indexCount);
                }
                break;
            }
        }
    }
    if (!clips.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::Present() {
    if (!renderer_) return;
    DrawFrame(DrawList::Frame());
    if (overlay_) overlay_();
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The presented buffer cannot be read back reliably, so draw the last frame's list again.
    DrawFrame(DrawList::Frame());
    if (overlay_) overlay_();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        LogError("Screenshot failed: {}", SDL_GetError());
        return false;
    }
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    if (!stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) {
        LogError("Could not write screenshot {}", path);
        return false;
    }
    Log("Screenshot {} ({}x{})", path, w, h);
    return true;
}

}  // namespace eng
