/*
 * Turns text into textured quads: a requested pixel size picks a raster size, FaceFor finds or
 * makes the Face for it, and the layout loops walk the UTF-8 text adding kerning and advances in
 * raster pixels before scaling the result. Glyph images are made on demand by Rasterise and stay
 * in the shared atlas. The Faces of one Font borrow the same SDL_ttf face, so code must go through
 * Sized before asking it anything. When the font cannot be opened, its Faces hold a null ttf and
 * text measures and draws as nothing.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"

namespace eng {
namespace {
// Process-wide counters over all fonts; they only go up.
size_t g_rasterised = 0;
size_t g_faces = 0;
size_t g_fileLoads = 0;

// Raster sizes between 24 and 128 pixels: about one step per 10 %, so a text that grows smoothly
// reuses a handful of atlases instead of one per frame.
constexpr int kBuckets[] = {24, 26, 28, 30, 32, 35, 38, 42, 46, 50, 55, 60, 66, 72, 80, 88, 96, 106, 116, 128};

// The static initialiser runs once, so a failed start is logged once and never retried.
bool InitTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        LogError("Text disabled: TTF_Init failed: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

std::string FindFontFile(bool bold) {
    // A file named in the environment wins for both weights and is returned without checking that
    // it exists.
    if (const char* chosen = std::getenv("KEYSTORM_FONT"); chosen && *chosen) return chosen;
    std::string found;
    if (FcInit()) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
        if (pat) {
            // Fontconfig expects both substitutions on the pattern before FcFontMatch; they fill
            // in the configured rules and default values that matching relies on.
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult res = FcResultNoMatch;
            FcPattern* match = FcFontMatch(nullptr, pat, &res);
            if (match) {
                FcChar8* file = nullptr;
                // The string belongs to the match pattern, so it is copied into found before the
                // pattern is destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                    found = reinterpret_cast<const char*>(file);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pat);
        }
    }
    if (found.empty() || !std::filesystem::exists(found)) {
        const char* fallback = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (std::filesystem::exists(fallback)) found = fallback;
    }
    return found;
}

// Next code point of a UTF-8 string; malformed bytes read as U+FFFD one byte at a time.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte's high bits give the sequence length; a stray continuation byte matches none
    // of them and gives 0.
    int len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits, then each continuation byte adds six. For E2 82 AC, len is
    // 3 and the mask 0x0F, so cp goes 0x2, 0x82, 0x20AC.
    uint32_t cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = b(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is read again as
            // a possible start of its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}
}  // namespace

// One raster size of the font: its metrics, glyphs and kerning pairs. The SDL_ttf face is the
// font's one face, set to this size while it is asked anything (see Font::Sized).
struct Font::Face {
    TTF_Font* ttf = nullptr;  // the font's face (not owned); null when the file cannot be opened
    int size = 0;
    float ascent = 0, lineSkip = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kerning;  // (previous << 32 | next) code points
    // Outline glyphs by code point and outline width (the width in the upper half).
    std::unordered_map<uint64_t, Glyph> outlines;
};

Font::Font(std::string path) : path_(std::move(path)) {}
Font::~Font() {
    // The destructor body runs before the members go, so the face is closed while file_, which it
    // reads from, still exists.
    if (ttf_) TTF_CloseFont(ttf_);
}

TTF_Font* Font::OpenFile() {
    if (fileTried_) return ttf_;
    // Set before anything can fail: a font that could not be opened stays null and is not read or
    // logged again.
    fileTried_ = true;
    if (!valid()) return nullptr;
    // The whole file is read once and every size is made from one face over that memory, so
    // FreeType's reads never reach the file system.
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg is the file length; -1 marks a file that did not
    // open.
    std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (length > 0) {
        file_.resize(static_cast<size_t>(length));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(file_.data()), length)) file_.clear();
    }
    ++g_fileLoads;
    if (file_.empty()) {
        LogError("Could not read the font file {}", path_);
        return nullptr;
    }
    // SDL does not copy this memory, so file_ must not be resized or cleared while ttf_ is open.
    // The 1 passed below hands the SDL_RWops to SDL_ttf, which frees it.
    SDL_RWops* rw = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    ttf_ = rw ? TTF_OpenFontRW(rw, 1, kBuckets[0]) : nullptr;
    if (!ttf_) {
        LogError("Could not open font {}: {}", path_, TTF_GetError());
        return nullptr;
    }
    // Records the size the face was opened at, so Sized can skip the first change when that size
    // is wanted.
    ttfSize_ = kBuckets[0];
    return ttf_;
}

// Changes the size only when another Face used the font last. The returned pointer is good for
// this size only until Sized is called with a different Face.
TTF_Font* Font::Sized(const Face& face) {
    if (!face.ttf) return nullptr;
    if (ttfSize_ != face.size) {
        if (TTF_SetFontSize(face.ttf, face.size) != 0) {
            LogError("Could not set font {} to {} px: {}", path_, face.size, TTF_GetError());
            // No Face has size 0 (RasterSize gives at least 6), so the next call is sure to set
            // the size again.
            ttfSize_ = 0;
            return nullptr;
        }
        ttfSize_ = face.size;
    }
    return face.ttf;
}

float Font::Kerning(Face& face, uint32_t prev, uint32_t cp) {
    // The order of the pair matters: A then V gives 0x0000004100000056, V then A a different key.
    const uint64_t key = (static_cast<uint64_t>(prev) << 32) | cp;
    auto it = face.kerning.find(key);
    if (it != face.kerning.end()) return it->second;
    TTF_Font* ttf = Sized(face);
    float k = ttf ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(ttf, prev, cp)) : 0.0f;
    face.kerning.emplace(key, k);
    return k;
}

Font* Font::Default(bool bold) {
    // Kept for the whole run (never destroyed: textures and SDL_ttf must outlive every user).
    static Font* regular = nullptr;
    static Font* heavy = nullptr;
    // A reference to the chosen static pointer, so the assignment below fills the right one. A
    // Font is made even without a path, which spares callers a null check.
    Font*& f = bold ? heavy : regular;
    if (!f) {
        InitTtf();
        std::string path = FindFontFile(bold);
        if (path.empty()) LogError("No font found for \"{}\" (install fonts-dejavu-core)", bold ? "DejaVu Sans:bold" : "DejaVu Sans");
        f = new Font(path);
    }
    return f;
}

// Tells only that there is a path and SDL_ttf is running; whether the file opens shows in a Face's
// ttf.
bool Font::valid() const { return !path_.empty() && TTF_WasInit(); }

std::string Font::DefaultProblem() {
    for (bool bold : {false, true}) {
        // Default comes first because it starts SDL_ttf, which the check below depends on. Asking
        // for a Face then really opens the file, so this call can do the loading.
        Font* f = Default(bold);
        if (f->path().empty())
            return std::string("no font file found for \"") + (bold ? "DejaVu Sans:bold" : "DejaVu Sans") +
                   "\" (install fonts-dejavu-core or name a TrueType file in KEYSTORM_FONT)";
        if (!TTF_WasInit()) return "SDL_ttf could not start";
        if (!f->FaceFor(kBuckets[0])->ttf) return "the font file " + f->path() + " cannot be opened";
    }
    return {};
}

int Font::RasterSize(float pixelSize) {
    // Written as a negation so that NaN also lands here, along with zero and negative sizes.
    if (!(pixelSize > 0)) return 6;
    // The small subtraction keeps rounding noise from reaching the next size: 26.005 stays 26. A
    // request for 33.5 becomes 34 and takes the 35 step; one for 200 takes 128 and is scaled up.
    int want = static_cast<int>(std::ceil(pixelSize - 0.01f));
    if (want <= 24) return std::max(6, want);
    for (int b : kBuckets)
        if (b >= want) return b;
    return kBuckets[std::size(kBuckets) - 1];
}

Font::Face* Font::FaceFor(int size) {
    auto it = faces_.find(size);
    if (it != faces_.end()) return it->second.get();
    auto face = std::make_unique<Face>();
    face->size = size;
    ++g_faces;
    face->ttf = OpenFile();
    if (TTF_Font* ttf = Sized(*face)) {
        face->ascent = static_cast<float>(TTF_FontAscent(ttf));
        face->lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
    } else {
        // The Face is still stored, with zero metrics and a null ttf, so later calls for this size
        // find it and give up early.
        face->ttf = nullptr;
    }
    // The map owns the Face through a pointer, so this address stays good when the map grows.
    Face* raw = face.get();
    faces_[size] = std::move(face);
    return raw;
}

// Works in two stages: measuring fills in only the advance, and the first call with needImage adds
// the image to the same entry. Null means the face could not be used.
const Font::Glyph* Font::GlyphFor(Face& face, uint32_t cp, bool needImage) {
    auto it = face.glyphs.find(cp);
    if (it != face.glyphs.end() && (it->second.rasterised || !needImage)) return &it->second;
    TTF_Font* ttf = Sized(face);
    if (!ttf) return nullptr;
    // Growing an unordered_map does not move its elements, so this reference and the pointers
    // handed out stay good.
    Glyph& g = face.glyphs[cp];
    if (it == face.glyphs.end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(ttf, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = static_cast<float>(adv);
    }
    if (!needImage) return &g;

    Rasterise(face, cp, g);
    return &g;
}

void Font::Rasterise(Face& face, uint32_t cp, Glyph& g) {
    // Marked before the work, so a blank or failed glyph is not tried again on each draw; it keeps
    // a null atlas.
    g.rasterised = true;
    ++g_rasterised;
    TTF_Font* ttf = Sized(face);
    if (!ttf) return;
    SDL_Surface* surf = TTF_RenderGlyph32_Blended(ttf, cp, SDL_Color{255, 255, 255, 255});
    if (!surf) return;
    SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888 ? surf : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(surf);
        return;
    }
    SDL_LockSurface(argb);
    auto px = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x];
    };
    // Keep only the inked part: glyph surfaces are a whole line tall.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (px(x, y) >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // The bounds start inverted, so a glyph without ink fails this test. Otherwise both ends are
    // inclusive: ink in columns 3 to 10 is 8 wide.
    if (x1 >= x0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        // Glyphs are white: only their coverage goes into the atlas.
        std::vector<uint8_t> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                    static_cast<uint8_t>(px(x0 + x, y0 + y) >> 24);
        GlyphAtlas::Slot slot = GlyphAtlas::Shared().Place(w, h, alpha.data(), w);
        if (slot.page) {
            int minx = 0;
            TTF_GlyphMetrics32(ttf, cp, &minx, nullptr, nullptr, nullptr, nullptr);
            // Surface columns cannot start left of 0, so a negative minx is added back: minx -2
            // with ink from column 0 gives -2.
            g.offsetX = static_cast<float>(x0 + std::min(0, minx));
            // Surface rows count down from the ascent line: with an ascent of 30 and ink from row
            // 8, the top is 22 above the baseline.
            g.offsetY = face.ascent - static_cast<float>(y0);
            g.width = static_cast<float>(w);
            g.height = static_cast<float>(h);
            g.uv = slot.uv;
            g.atlas = slot.page;
        } else {
            LogWarning("Glyph U+{:04X} at {} px does not fit the glyph atlas", cp, face.size);
        }
    }
    SDL_UnlockSurface(argb);
    // argb is surf itself when no conversion was needed, and must then be freed only once.
    if (argb != surf) SDL_FreeSurface(argb);
    SDL_FreeSurface(surf);
}

const Font::Glyph* Font::OutlineGlyphFor(Face& face, uint32_t cp, int outlinePixels) {
    // The width is part of the key, so one letter can hold several outlines: A at 3 pixels is
    // 0x0000000300000041.
    const uint64_t key = static_cast<uint64_t>(cp) | static_cast<uint64_t>(outlinePixels) << 32;
    auto it = face.outlines.find(key);
    if (it != face.outlines.end()) return &it->second;
    const Glyph* fill = GlyphFor(face, cp, true);
    if (!fill) return nullptr;
    Glyph& g = face.outlines[key];
    // Takes the letter's own advance, so outline and letter keep the same pen positions when drawn
    // over each other.
    g.advance = fill->advance;
    if (!fill->atlas) return &g;  // nothing inked (a space), so nothing to outline
    // The face draws outlines while its outline width is set; SDL_ttf drops its own glyph cache
    // on each change, which costs nothing here (glyphs are kept in the atlas).
    TTF_Font* ttf = Sized(face);
    if (!ttf) return &g;
    TTF_SetFontOutline(ttf, outlinePixels);
    Rasterise(face, cp, g);
    // Must go back to 0: the face is shared by all sizes, and later metrics and plain glyphs would
    // otherwise come out outlined.
    TTF_SetFontOutline(ttf, 0);
    // The outline surrounds the letter evenly, so it is centred on the letter's inked box
    // (whatever margin the face's outlined line box adds).
    if (g.atlas) {
        // For a letter 20 wide at offset 2 and an outline 26 wide, the left edge moves to -1. The
        // top moves up by half the extra height, hence the plus sign below.
        g.offsetX = fill->offsetX - (g.width - fill->width) * 0.5f;
        g.offsetY = fill->offsetY + (g.height - fill->height) * 0.5f;
    }
    return &g;
}

int Font::OutlinePixels(float outlineToSize, int rasterSize) {
    if (!(outlineToSize > 0)) return 0;
    // Rounded up past a quarter pixel: a stroke reads a little lighter than the same width of
    // solid edge, so a word keeps the weight of its outline at small sizes.
    return std::max(1, static_cast<int>(std::ceil(outlineToSize * static_cast<float>(rasterSize) - 0.25f)));
}

float Font::MeasureWidth(const std::string& utf8, float pixelSize) {
    Face* face = FaceFor(RasterSize(pixelSize));
    if (!face->ttf) return 0;
    float scale = pixelSize / static_cast<float>(face->size);
    float w = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodepoint(utf8, i);
        // Zero means no previous character, so the first one gets no kerning. AppendGlyphs moves
        // its pen by the same rule, which keeps measured and drawn widths equal.
        if (prev) w += Kerning(*face, prev, cp);
        if (const Glyph* g = GlyphFor(*face, cp, false)) w += g->advance;
        prev = cp;
    }
    return w * scale;
}

float Font::LineHeight(float pixelSize) {
    Face* face = FaceFor(RasterSize(pixelSize));
    // Needs no check for a failed face: its lineSkip is 0, and size is never 0.
    return face->lineSkip * pixelSize / static_cast<float>(face->size);
}

float Font::Ascent(float pixelSize) {
    Face* face = FaceFor(RasterSize(pixelSize));
    return face->ascent * pixelSize / static_cast<float>(face->size);
}

float Font::AppendGlyphs(WorldMesh& out, const std::string& utf8, float pixelSize, Vec2 origin, float unitsPerPixel,
                         Color color, int outlinePixels) {
    Face* face = FaceFor(RasterSize(pixelSize));
    if (!face->ttf) return 0;
    // Raster pixels to mesh units: 48 px text drawn from 50 px glyphs at 0.01 units per pixel
    // gives 0.0096.
    float k = pixelSize / static_cast<float>(face->size) * unitsPerPixel;
    float pen = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodepoint(utf8, i);
        if (prev) pen += Kerning(*face, prev, cp);
        prev = cp;
        const Glyph* g = outlinePixels > 0 ? OutlineGlyphFor(*face, cp, outlinePixels) : GlyphFor(*face, cp, true);
        if (!g) continue;
        // Blank glyphs add no quad but still move the pen below.
        if (g->atlas && g->width > 0) {
            float x0 = origin.x + (pen + g->offsetX) * k, x1 = x0 + g->width * k;
            float y1 = origin.y + g->offsetY * k, y0 = y1 - g->height * k;
            float u0 = g->uv.x, u1 = g->uv.x + g->uv.width, v0 = g->uv.y, v1 = g->uv.y + g->uv.height;
            // Chosen for each glyph, since letters of one word can sit on different atlas pages.
            out.Use(g->atlas);
            // Texture rows grow downwards, so the glyph's top edge takes the smaller v.
            DrawVertex bl{{x0, y0}, {u0, v1}, color}, br{{x1, y0}, {u1, v1}, color};
            DrawVertex tr{{x1, y1}, {u1, v0}, color}, tl{{x0, y1}, {u0, v0}, color};
            out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
        }
        pen += g->advance;
    }
    return pen * k;
}

float Font::AppendRun(DrawList& out, const std::string& utf8, float pixelSize, Vec2 origin, Color color, float scale,
                      float angleDeg, Vec2 pivot) {
    // One scratch mesh serves every font and call, so it is emptied first and calls must not
    // overlap.
    static WorldMesh mesh;
    mesh.Clear();
    float adv = AppendGlyphs(mesh, utf8, pixelSize, {0, 0}, scale, color);
    mesh.Close();
    float c = std::cos(angleDeg * kDeg2Rad), s = std::sin(angleDeg * kDeg2Rad);
    bool upright = std::fabs(angleDeg) < 1e-4f;
    for (DrawVertex& v : mesh.vertices) {
        // Glyphs were laid out from zero, so they are moved to the origin before turning about the
        // pivot. At 90 degrees an offset of (10, 0) becomes (0, 10).
        Vec2 p = origin + v.pos;
        if (!upright) {
            Vec2 d = p - pivot;
            p = pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        v.pos = p;
    }
    for (const WorldMesh::Batch& b : mesh.batches) out.AddTriangles(&mesh.vertices[b.first], b.count, b.texture);
    return adv;
}

void Font::Prepare(const std::string& utf8, float pixelSize, float outlineToSize) {
    Face* face = FaceFor(RasterSize(pixelSize));
    if (!face->ttf) return;
    // Uses the Face's raster size, not pixelSize; drawing must derive its outline width the same
    // way to find these cached outlines.
    const int outline = OutlinePixels(outlineToSize, face->size);
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodepoint(utf8, i);
        GlyphFor(*face, cp, true);
        if (outline > 0) OutlineGlyphFor(*face, cp, outline);
    }
}

const std::string& Font::PrintableAscii() {
    static const std::string chars = [] {
        std::string s;
        for (char c = ' '; c <= '~'; ++c) s += c;
        return s;
    }();
    return chars;
}

size_t Font::rasterisedGlyphCount() { return g_rasterised; }
size_t Font::openedFaceCount() { return g_faces; }
size_t Font::loadedFileCount() { return g_fileLoads; }

}  // namespace eng
