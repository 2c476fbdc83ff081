// Leaves fading copies of its object's look behind while enabled (a dashing wolf's trail).
//
// Every `interval` seconds the sprites and rigs on the object and its children are copied as
// they look now; each copy fades out over `fadeTime` and draws just behind the object.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class AfterImage : public Renderer {
public:
    // Seconds between copies.
    float interval = 0.05f;
    // Seconds a copy takes to fade out.
    float fadeTime = 0.3f;
    // Tint of the copies (alpha: the starting opacity).
    Color tint = Color(0.6f, 0.8f, 1.0f, 0.6f);
    // Switches the trail on or off (copies already left keep fading when switched off).
    void SetOn(bool on);
    bool isOn() const { return enabled(); }
    // Number of copies still visible.
    int ghostCount() const { return static_cast<int>(ghosts_.size()); }
    // Leaves one copy now.
    void Capture();

    void OnEnable() override;
    void Update() override;
    // Copies keep fading while the trail is off, so the trail draws as long as any is left.
    bool ShouldDraw() const override;
    void OnWillRender(const Camera& camera) override;
    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;

private:
    struct Ghost {
        WorldMesh mesh;
        double born = 0;  // scaled game time
    };
    void DropFaded();
    std::vector<Ghost> ghosts_;
    float sinceCapture_ = 0;
    float lastPixelsPerUnit_ = 100.0f;
};

}  // namespace eng
