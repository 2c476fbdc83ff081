#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {
struct OverlayPass {
    const void* owner;
    int order;
    uint64_t seq;
    std::function<void()> fn;
};

// Sort key: the chain of sorting groups from the outermost down, then the renderer itself.
struct SortLevel {
    int layer = 0;
    int order = 0;
    uint64_t seq = 0;
    bool operator==(const SortLevel&) const = default;
};
constexpr int kMaxLevels = 6;
struct SortItem {
    SortLevel levels[kMaxLevels];
    int count = 0;
    Renderer* renderer = nullptr;
};

bool Before(const SortItem& a, const SortItem& b) {
    int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i) {
        const SortLevel& x = a.levels[i];
        const SortLevel& y = b.levels[i];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.seq != y.seq) return x.seq < y.seq;
    }
    return a.count < b.count;
}

struct State {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<OverlayPass> passes;
    std::vector<SortItem> items;
    std::vector<Renderer*> lastOrder;
    std::vector<Renderer*> candidates;
    std::vector<std::function<void()>> passSnapshot;
    uint64_t nextSeq = 1;
    uint64_t nextPassSeq = 1;
    bool hooked = false;
    Color clear = Color::Black();
};
State& S() {
    static State s;
    return s;
}

void BuildKey(Renderer* r, SortItem& item) {
    SortLevel chain[kMaxLevels];
    int n = 0;
    chain[n++] = {SortingLayers::GetLayerValueFromID(r->sortingLayerID), r->sortingOrder, r->renderSeq()};
    for (Transform* t = r->transform(); t && n < kMaxLevels; t = t->parent()) {
        SortingGroup* g = t->gameObject()->GetComponent<SortingGroup>();
        if (g && g->enabled()) chain[n++] = {SortingLayers::GetLayerValueFromID(g->sortingLayerID), g->sortingOrder, g->renderSeq()};
    }
    item.count = n;
    for (int i = 0; i < n; ++i) item.levels[i] = chain[n - 1 - i];
    item.renderer = r;
}
}  // namespace

void RenderSystem::Ensure() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().AddHook(FramePhase::Render, &S(), [] { BuildFrame(); });
}

void RenderSystem::AddOverlayPass(const void* owner, int order, std::function<void()> fn) {
    Ensure();
    auto& p = S().passes;
    OverlayPass pass{owner, order, S().nextPassSeq++, std::move(fn)};
    auto at = std::upper_bound(p.begin(), p.end(), pass, [](const OverlayPass& a, const OverlayPass& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    p.insert(at, std::move(pass));
}

void RenderSystem::RemoveOverlayPasses(const void* owner) {
    std::erase_if(S().passes, [&](const OverlayPass& p) { return p.owner == owner; });
}

uint64_t RenderSystem::NextSeq() { return S().nextSeq++; }

void RenderSystem::Register(Renderer* r) {
    Ensure();
    r->registryIndex_ = S().renderers.size();
    S().renderers.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    auto& v = S().renderers;
    size_t i = r->registryIndex_;
    if (i >= v.size() || v[i] != r) return;
    v[i] = v.back();
    v[i]->registryIndex_ = i;
    v.pop_back();
}

void RenderSystem::RegisterCamera(Camera* c) {
    Ensure();
    S().cameras.push_back(c);
}

void RenderSystem::UnregisterCamera(Camera* c) { std::erase(S().cameras, c); }

const std::vector<Camera*>& RenderSystem::cameras() { return S().cameras; }

const std::vector<Renderer*>& RenderSystem::lastDrawOrder() { return S().lastOrder; }
size_t RenderSystem::lastRendererCount() { return S().lastOrder.size(); }
Color RenderSystem::clearColor() { return S().clear; }

void RenderSystem::BuildFrame() {
    auto& s = S();
    DrawList& dl = DrawList::Frame();
    dl.Clear();
    s.lastOrder.clear();

    Rect screen{0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    Camera* mainCam = Camera::main();
    s.clear = Color::Black();
    if (mainCam && mainCam->clearFlags == Camera::ClearFlags::SolidColor && mainCam->pixelRect() == screen)
        s.clear = mainCam->backgroundColor.WithAlpha(1.0f);

    for (Camera* cam : Camera::allCameras()) {
        Rect pr = cam->pixelRect();
        if (pr.width <= 0 || pr.height <= 0) continue;
        bool partial = !(pr == screen);
        if (partial) dl.PushClip(pr);
        if (cam->clearFlags == Camera::ClearFlags::SolidColor && (partial || cam != mainCam))
            dl.AddRect(pr, cam->backgroundColor.WithAlpha(1.0f));

        RenderContext ctx;
        ctx.out = &dl;
        ctx.camera = cam;
        ctx.viewport = pr;
        Vec3 cp = cam->transform()->position();
        ctx.cameraPos = {cp.x, cp.y};
        ctx.pixelsPerUnit = cam->pixelsPerUnit();

        s.items.clear();
        // Copy: a renderer's OnWillRender may create or destroy renderers.
        s.candidates.assign(s.renderers.begin(), s.renderers.end());
        for (Renderer* r : s.candidates) {
            if (r->IsDestroyed() || !r->gameObject()) continue;
            if (!r->ShouldDraw()) continue;
            int layer = r->gameObject()->layer;
            if (layer >= 0 && layer < 32 && !((cam->cullingMask >> layer) & 1u)) continue;
            try {
                r->OnWillRender(*cam);
            } catch (...) {
                World::ReportException(r, "OnWillRender", std::current_exception());
                continue;
            }
            if (r->IsDestroyed()) continue;
            SortItem item;
            BuildKey(r, item);
            s.items.push_back(item);
        }
        std::sort(s.items.begin(), s.items.end(), Before);
        for (const SortItem& it : s.items) {
            if (it.renderer->IsDestroyed()) continue;
            try {
                it.renderer->Render(ctx);
            } catch (...) {
                World::ReportException(it.renderer, "Render", std::current_exception());
            }
            s.lastOrder.push_back(it.renderer);
        }
        if (partial) dl.PopClip();
    }

    // Passes may add or remove passes while running; walk a snapshot.
    auto& passes = s.passSnapshot;
    passes.clear();
    for (auto& p : s.passes) passes.push_back(p.fn);
    for (auto& fn : passes) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogError("Exception in an overlay pass: {}", e.what());
        }
    }
}

}  // namespace eng
