// Draws a polyline with a width and colour blended from its start to its end, optionally textured
// with a repeating, scrolling texture (beams, range circles, link lines).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    enum class TextureMode { Stretch, Tile };

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Positions are world points (true) or points local to the object (false).
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    // Optional texture; u runs along the line, v across it.
    std::shared_ptr<Texture> texture;
    TextureMode textureMode = TextureMode::Stretch;
    // Material-style texture scale and offset: u = along * textureScale.x + textureOffset.x,
    // `along` being 0..1 over the line (Stretch) or world units (Tile).
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Changes the number of points (new points start at the origin).
    void SetPositionCount(int n);
    // Sets point i (ignored out of range).
    void SetPosition(int i, Vec3 p);
    Vec3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vec3>& points);
    const std::vector<Vec3>& positions() const { return positions_; }
    // Line width at both ends at once.
    void SetWidth(float w) { startWidth = endWidth = w; }
    // Line colour at both ends at once.
    void SetColor(Color c) { startColor = endColor = c; }

    // Triangle list of the line in world units (6 vertices per straight piece; textured lines
    // are cut at each texture repeat so coordinates stay inside 0..1).
    void GenerateVertices(std::vector<DrawVertex>& out) const;

    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace eng
