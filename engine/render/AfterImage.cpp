/*
 * Bakes the current look of the object's sprites and rigs into stored meshes at a steady pace,
 * then redraws those meshes with falling opacity. Update runs the timer and calls Capture, which
 * stores a ghost; BuildWorldMesh later copies each ghost into the output with its faded tint.
 * Ghosts hold world meshes, so they stay where they were taken while the object moves on.
 */
#include "engine/render/AfterImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void AfterImage::SetOn(bool on) { SetEnabled(on); }

void AfterImage::OnEnable() {
    // The first copy comes at once, so even a short dash leaves a trail.
    sinceCapture_ = interval;
}

void AfterImage::Update() {
    sinceCapture_ += Time::deltaTime();
    if (sinceCapture_ + 1e-6f >= interval) {
        // Set to zero rather than reduced by interval, so a slow frame leaves one copy and the
        // excess time is dropped.
        sinceCapture_ = 0;
        Capture();
    }
}

void AfterImage::Capture() {
    DropFaded();
    Ghost g;
    g.born = Time::timeAsDouble();
    bool sortSet = false;
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) {
        // Skipping itself keeps older ghosts from being baked into the new one.
        if (r == this || !r->ShouldDraw()) continue;
        if (!dynamic_cast<SpriteRenderer*>(r) && !dynamic_cast<CharacterRig*>(r)) continue;
        if (!sortSet) {
            // Just behind the object it copies.
            sortingLayerID = r->sortingLayerID;
            sortingOrder = r->sortingOrder - 1;
            sortSet = true;
        }
        r->BuildWorldMesh(g.mesh, lastPixelsPerUnit_);
        g.mesh.Close();
    }
    if (g.mesh.vertices.empty()) return;
    ghosts_.push_back(std::move(g));
}

void AfterImage::DropFaded() {
    double now = Time::timeAsDouble();
    std::erase_if(ghosts_, [&](const Ghost& g) { return now - g.born >= fadeTime; });
}

bool AfterImage::ShouldDraw() const {
    if (!gameObject() || !gameObject()->activeInHierarchy() || ghosts_.empty()) return false;
    double now = Time::timeAsDouble();
    for (const Ghost& g : ghosts_)
        if (now - g.born < fadeTime) return true;
    return false;
}

void AfterImage::OnWillRender(const Camera& /*camera*/) { DropFaded(); }

void AfterImage::BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) {
    lastPixelsPerUnit_ = pixelsPerUnit;
    double now = Time::timeAsDouble();
    // Oldest first, so newer copies lie over older ones.
    for (const Ghost& g : ghosts_) {
        float fade = fadeTime > 0 ? 1.0f - static_cast<float>((now - g.born) / fadeTime) : 0.0f;
        if (fade <= 0) continue;
        // With tint.a 0.6 and half of fadeTime gone, the copy draws at alpha 0.3.
        Color c = tint.WithAlpha(tint.a * fade);
        for (const WorldMesh::Batch& b : g.mesh.batches) {
            // Where this batch will start, so the tint does not reach ghosts already written.
            uint32_t first = static_cast<uint32_t>(out.vertices.size());
            out.CopyBatch(g.mesh, b);
            out.Tint(c, first);
        }
    }
    out.Close();
}

}  // namespace eng
