// Text measurement and glyph caching on SDL_ttf, with DejaVu Sans found through fontconfig
// (or the file named by $KEYSTORM_FONT, for every text).
//
// Works headless (SDL_ttf needs no window): layout and preferred widths are the same with and
// without a renderer. Glyphs are rasterised once per (font size, code point) into the shared
// glyph atlas, so drawing the same word every frame costs no rasterising. Requested pixel sizes
// are rounded up to a small set of raster sizes and scaled down, so a text growing smoothly does
// not fill the atlas with every size on the way. Scenes rasterise the glyphs they will show while
// they load (Prepare), so no frame of play opens a face or rasterises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldMesh.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// One coloured span of a text after rich-text tags are applied.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool colorOverridden = false;  // a <color> tag set it
};

class Font {
public:
    // One rasterised glyph: where it sits relative to the pen on the baseline, in raster pixels.
    struct Glyph {
        float advance = 0;
        float offsetX = 0;   // left edge from the pen
        float offsetY = 0;   // top edge above the baseline
        float width = 0, height = 0;
        Rect uv;             // in the atlas (x, y from the top-left, normalised)
        const Texture* atlas = nullptr;
        bool rasterised = false;
    };

    // The game's font (DejaVu Sans; a bold variant when `bold`). Never null once text works.
    static Font* Default(bool bold = false);
    // Whether a font file was found and opened (false: text measures and draws as nothing).
    bool valid() const;
    // Why the game's fonts (regular and bold) cannot draw text: no font file found, or one that
    // cannot be opened. Empty when both can.
    static std::string DefaultProblem();
    // The font file in use.
    const std::string& path() const { return path_; }

    // Width in pixels of a single-line UTF-8 text at this pixel size (no tags).
    float MeasureWidth(const std::string& utf8, float pixelSize);
    // Height of one line at this pixel size.
    float LineHeight(float pixelSize);
    // Distance from the top of a line to its baseline at this pixel size.
    float Ascent(float pixelSize);
    // Appends glyph quads for a run of text starting at `origin` (baseline-left, screen pixels),
    // scaled uniformly by `scale` and rotated `angleDeg` about `pivot`; returns the advance.
    float AppendRun(DrawList& out, const std::string& utf8, float pixelSize, Vec2 origin, Color color,
                    float scale = 1.0f, float angleDeg = 0.0f, Vec2 pivot = {});
    // Appends glyph triangles (6 vertices each, batched by atlas page) in any unit space, y up:
    // `origin` is the baseline-left and `unitsPerPixel` converts pixels at `pixelSize` into the
    // mesh's units. Returns the advance in mesh units.
    // With `outlinePixels` > 0 the glyphs are the outlines of that many raster pixels around the
    // letters instead (drawn under the letters, at the same pen positions).
    float AppendGlyphs(WorldMesh& out, const std::string& utf8, float pixelSize, Vec2 origin,
                       float unitsPerPixel, Color color, int outlinePixels = 0);

    // Makes the raster size for this pixel size and rasterises every glyph of `utf8` not rasterised yet
    // (scene loading: the texts a scene will show, or a whole character set). With
    // `outlineToSize` > 0 the glyphs' outlines of that width (a fraction of the pixel size, see
    // OutlinePixels) are rasterised as well.
    void Prepare(const std::string& utf8, float pixelSize, float outlineToSize = 0.0f);
    // Raster pixels of an outline `outlineToSize` times the text's size wide, for text drawn
    // from `rasterSize` glyphs (at least one pixel; 0 when there is no outline).
    static int OutlinePixels(float outlineToSize, int rasterSize);
    // Printable ASCII, the characters any of the game's texts is made of.
    static const std::string& PrintableAscii();

    // Glyphs rasterised so far (tests check that redrawing a word rasterises nothing new).
    static size_t rasterisedGlyphCount();
    // Raster sizes made so far, over every font.
    static size_t openedFaceCount();
    // Font files read so far (each font reads its file once, whatever the sizes it is used at).
    static size_t loadedFileCount();
    // The raster size used for a requested pixel size.
    static int RasterSize(float pixelSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    struct Face;
    explicit Font(std::string path);
    Face* FaceFor(int rasterSize);
    const Glyph* GlyphFor(Face& face, uint32_t codepoint, bool needImage);
    // The glyph's outline `outlinePixels` wide, rasterised on first use.
    const Glyph* OutlineGlyphFor(Face& face, uint32_t codepoint, int outlinePixels);
    // Rasterises one glyph into the atlas (the face's outline setting decides which image);
    // fills the glyph's size, place in the atlas and offsets as the face draws them.
    void Rasterise(Face& face, uint32_t codepoint, Glyph& g);
    // The font's one SDL_ttf face, read from the file on first use (null when it cannot be).
    TTF_Font* OpenFile();
    // The face set to `face`'s raster size (SDL_ttf keeps one size per face at a time).
    TTF_Font* Sized(const Face& face);
    // Kerning between two code points at the face's size, in raster pixels (cached per size).
    float Kerning(Face& face, uint32_t prev, uint32_t codepoint);

    std::string path_;
    std::unordered_map<int, std::unique_ptr<Face>> faces_;
    std::vector<unsigned char> file_;  // the font file, which the face reads from
    TTF_Font* ttf_ = nullptr;
    int ttfSize_ = 0;                  // the size the face is set to now
    bool fileTried_ = false;
};

}  // namespace eng
