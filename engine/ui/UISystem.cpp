#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/backend/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRoles.h"

namespace eng {
namespace {

struct Press {
    int finger = 0;
    Ref<Selectable> target;
    Vec2 pos;
    bool over = false;  // the pointer is over its target (worked out when it went down or moved)
};

// What decides a canvas's place in the drawing order.
struct CanvasKey {
    Canvas* canvas;
    int overlay;  // overlay canvases draw over camera and world-space ones
    int order;
    uint64_t seq;
    bool operator==(const CanvasKey&) const = default;
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Selectable>> selectables;
    std::vector<Press> presses;
    // The drawing order, sorted again only when a key differs from the last call's.
    std::vector<CanvasKey> keys, lastKeys;
    std::vector<Canvas*> drawOrder;
    // The control under the mouse, raycast again only when a pointer moved, went down or up, or
    // the set of canvases and controls changed.
    Ref<Selectable> hovered;
    Vec2 hoverPos;
    bool hoverKnown = false;
    size_t lastGraphicCount = 0;
    bool hooked = false;
};
State& S() {
    static State& s = *new State();  // never destroyed, like every engine registry
    return s;
}

// One graphic of a canvas batch, placed on its canvas.
struct Item {
    Graphic* graphic = nullptr;
    Mat4 localToCanvas;  // the graphic's local units to the batch's canvas units
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

void ApplyGroup(const CanvasGroup* g, float& alpha, bool& blocks) {
    if (g->ignoreParentGroups) {
        alpha = g->alpha;
        blocks = g->blocksRaycasts;
    } else {
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
    }
}

// Walks a batch's tree in drawing order. `record`, when given, keeps what the walk met so the
// batch can tell next frame whether anything changed.
void Visit(Transform* t, const Mat4& toCanvas, float alpha, bool blocks, bool batchRoot, std::vector<Item>& out,
           CanvasBatch* record, const Transform* parent, uint32_t index) {
    if (record) record->AddObject(t, parent, index);
    GameObject* go = t->gameObject();
    if (!go || go->IsDestroyed() || !go->activeSelf()) return;
    // One pass over the components: this runs for every UI object several times a frame.
    size_t firstGraphic = out.size();
    for (const auto& comp : go->components()) {
        Component* c = comp.get();
        if (c->IsDestroyed()) continue;
        if (!batchRoot)
            if (auto* canvas = UIRoles::AsCanvas(c)) {
                if (record) record->AddCanvas(canvas);
                // A switched-off canvas hides what it holds; an overriding one draws as its own batch.
                if (!canvas->enabled() || canvas->overrideSorting) {
                    out.resize(firstGraphic);
                    return;
                }
                continue;
            }
        if (auto* g = UIRoles::AsCanvasGroup(c)) {
            if (record) record->AddGroup(g);
            if (g->enabled()) ApplyGroup(g, alpha, blocks);
            continue;
        }
        if (auto* g = UIRoles::AsGraphic(c)) {
            if (record) record->AddGraphic(g, toCanvas);
            if (g->enabled()) out.push_back({g, toCanvas, alpha, blocks});
        }
    }
    const std::vector<Transform*>& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) {
        Transform* ch = children[i];
        Mat4 childToCanvas = toCanvas * Mat4::TRS(ch->localPosition(), ch->localRotation(), ch->localScale());
        Visit(ch, childToCanvas, alpha, blocks, false, out, record, t, static_cast<uint32_t>(i));
    }
}

// The alpha and raycast blocking the canvas groups above a batch's canvas give it.
void GroupsAboveBatch(Canvas* c, float& alpha, bool& blocks) {
    alpha = 1.0f;
    blocks = true;
    // A canvas sorting on its own still fades and blocks with the groups above it; a level
    // holding a group that ignores its parents is the last one.
    bool stop = false;
    auto apply = [&](CanvasGroup* g) {
        if (!g || g->IsDestroyed() || !g->enabled()) return;
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
        stop = stop || g->ignoreParentGroups;
    };
    CanvasGroup* const* groups = nullptr;
    const int* levels = nullptr;
    int count = 0;
    if (c->GroupsAbove(groups, levels, count)) {
        // What the canvas remembers of its parents, level by level.
        for (int i = 0; i < count && !stop;)
            for (const int level = levels[i]; i < count && levels[i] == level; ++i) apply(groups[i]);
    } else {
        for (Transform* p = c->transform()->parent(); p && !stop; p = p->parent())
            for (const auto& comp : p->gameObject()->components()) apply(UIRoles::AsCanvasGroup(comp.get()));
    }
}

// Where a batch's canvas units land on the screen; false when the canvas cannot be placed.
bool CanvasToScreen(Canvas* c, Mat4& out) {
    Mat4 toScreen;
    if (!c->WorldToScreenMatrix(toScreen)) return false;
    out = toScreen * c->transform()->localToWorldMatrix();
    return true;
}

// The graphics of one batch in drawing order, placed on the screen by `toScreen` (from
// CanvasToScreen); false when the canvas cannot be placed on screen.
bool CollectBatch(Canvas* c, std::vector<Item>& out, Mat4& toScreen, CanvasBatch* record = nullptr) {
    if (!CanvasToScreen(c, toScreen)) return false;
    float alpha = 1.0f;
    bool blocks = true;
    GroupsAboveBatch(c, alpha, blocks);
    if (record) record->Begin(toScreen, alpha);
    Visit(c->transform(), Mat4{}, alpha, blocks, true, out, record, nullptr, 0);
    return true;
}


bool ScreenQuad(const Item& it, const Mat4& toScreen, Vec2 q[4]) {
    RectTransform* rt = it.graphic->rectTransform();
    if (!rt) return false;
    Vec3 c[4];
    rt->GetLocalCorners(c);
    const Mat4 m = toScreen * it.localToCanvas;
    for (int i = 0; i < 4; ++i) q[i] = m.MultiplyPoint(c[i]).xy();
    return true;
}

// Camera and world-space canvases only take taps inside their camera's viewport.
bool BatchCanTake(Canvas* c, Vec2 p) {
    Canvas* root = c->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
    Camera* cam = root->EffectiveCamera();
    return !cam || cam->pixelRect().Contains(p);
}

std::vector<Graphic*> Raycast(Vec2 p, bool firstOnly) {
    UISystem::UpdateCanvases();
    std::vector<Graphic*> hits;
    const std::vector<Canvas*>& batches = UISystem::CanvasesInDrawOrder();
    std::vector<Item> items;
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        if (!BatchCanTake(*b, p)) continue;
        items.clear();
        Mat4 toScreen;
        if (!CollectBatch(*b, items, toScreen)) continue;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
            Vec2 q[4];
            if (!ScreenQuad(*it, toScreen, q) || !RectTransform::QuadContains(q, p)) continue;
            hits.push_back(it->graphic);
            if (firstOnly) return hits;
        }
    }
    return hits;
}

Color StateColor(const Selectable& s) {
    const ColorBlock& cb = s.colors;
    Color c = cb.normalColor;
    switch (s.currentState()) {
        case Selectable::SelectionState::Normal: c = cb.normalColor; break;
        case Selectable::SelectionState::Highlighted: c = cb.highlightedColor; break;
        case Selectable::SelectionState::Pressed: c = cb.pressedColor; break;
        case Selectable::SelectionState::Disabled: c = cb.disabledColor; break;
    }
    float k = cb.colorMultiplier;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

void Release(int finger, Vec2 pos) {
    auto& presses = S().presses;
    auto it = std::find_if(presses.begin(), presses.end(), [&](const Press& p) { return p.finger == finger; });
    if (it == presses.end()) return;
    Ref<Selectable> target = it->target;
    presses.erase(it);
    Selectable* s = target.Get();
    if (!s || UISystem::SelectableAt(pos) != s) return;
    try {
        s->OnPointerClick();
    } catch (...) {
        World::ReportException(s, "onClick", std::current_exception());
    }
}

}  // namespace

void UISystem::Ensure() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // The backend's input step must run before ours in the same phase, so make sure it exists.
    Engine::backend();
    World::Get().AddHook(FramePhase::Input, &S(), [] { ProcessPointers(); });
    RenderSystem::AddOverlayPass(&S(), RenderSystem::kCanvasOrderBase, [] { BuildDrawList(DrawList::Frame()); });
    World::Get().AddResetListener(&S(), [] {
        auto& st = S();
        st.canvases.clear();
        st.selectables.clear();
        st.presses.clear();
        st.keys.clear();
        st.lastKeys.clear();
        st.drawOrder.clear();
        st.hovered.Reset();
        st.hoverKnown = false;
        st.lastGraphicCount = 0;
    });
}

namespace {
uint64_t g_canvasVersion = 1;
}  // namespace

uint64_t UISystem::canvasVersion() { return g_canvasVersion; }
void UISystem::CanvasesChanged() { ++g_canvasVersion; }

void UISystem::Register(Canvas* c) {
    Ensure();
    CanvasesChanged();
    auto& v = S().canvases;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.emplace_back(c);
    S().hoverKnown = false;
}

void UISystem::Unregister(Canvas* c) {
    CanvasesChanged();
    std::erase_if(S().canvases, [&](const Ref<Canvas>& r) { return r == c || !r; });
    S().hoverKnown = false;
}

void UISystem::Register(Selectable* s) {
    Ensure();
    auto& v = S().selectables;
    if (std::find(v.begin(), v.end(), s) == v.end()) v.emplace_back(s);
    S().hoverKnown = false;
}

void UISystem::Unregister(Selectable* s) {
    std::erase_if(S().selectables, [&](const Ref<Selectable>& r) { return r == s || !r; });
    S().hoverKnown = false;
}

const std::vector<Canvas*>& UISystem::CanvasesInDrawOrder() {
    auto& st = S();
    // The keys are read afresh (sorting orders are plain fields), but sorting only happens when
    // one of them changed since the last call.
    st.keys.clear();
    for (auto& r : st.canvases) {
        Canvas* c = r.Get();
        if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy() || !c->drawsOnItsOwn()) continue;
        st.keys.push_back({c, c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->sortingOrder,
                           c->canvasSeq()});
    }
    if (st.keys != st.lastKeys) {
        st.lastKeys = st.keys;
        std::sort(st.keys.begin(), st.keys.end(), [](const CanvasKey& a, const CanvasKey& b) {
            if (a.overlay != b.overlay) return a.overlay < b.overlay;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        st.drawOrder.clear();
        for (const CanvasKey& k : st.keys) st.drawOrder.push_back(k.canvas);
    }
    return st.drawOrder;
}

void UISystem::UpdateCanvases() {
    for (auto& r : S().canvases)
        if (Canvas* c = r.Get(); c && c->enabled() && c->gameObject()->activeInHierarchy()) c->UpdateScreenLayout();
}

Graphic* UISystem::RaycastTopmost(Vec2 screenPos) {
    auto hits = Raycast(screenPos, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Graphic*> UISystem::RaycastAll(Vec2 screenPos) { return Raycast(screenPos, false); }

Selectable* UISystem::SelectableAt(Vec2 screenPos) {
    Graphic* g = RaycastTopmost(screenPos);
    if (!g) return nullptr;
    for (Transform* t = g->transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components()) {
            Selectable* s = UIRoles::AsSelectable(comp.get());
            if (!s || s->IsDestroyed() || !s->isActiveAndEnabled()) continue;
            // The first control up the chain takes the tap, usable or not.
            return s->IsInteractable() ? s : nullptr;
        }
    }
    return nullptr;
}

void UISystem::ProcessPointers() {
    auto& st = S();
    if (st.canvases.empty() && st.presses.empty()) return;
    UpdateCanvases();
    bool pointersChanged = false;
    std::vector<int> seen;
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        seen.push_back(t.fingerId);
        auto it = std::find_if(st.presses.begin(), st.presses.end(), [&](const Press& p) { return p.finger == t.fingerId; });
        switch (t.phase) {
            case TouchPhase::Began: {
                Press p{t.fingerId, SelectableAt(t.position), t.position};
                p.over = static_cast<bool>(p.target);
                pointersChanged = true;
                if (it != st.presses.end())
                    *it = p;
                else
                    st.presses.push_back(p);
                // A click shorter than a frame arrives as down and up together.
                if (t.fingerId == 0 && Input::GetMouseButtonUp(0)) Release(0, t.position);
                break;
            }
            case TouchPhase::Ended:
                Release(t.fingerId, t.position);
                pointersChanged = true;
                break;
            case TouchPhase::Canceled:
                if (it != st.presses.end()) st.presses.erase(it);
                pointersChanged = true;
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it != st.presses.end() && !(it->pos == t.position)) {
                    it->pos = t.position;
                    it->over = it->target && SelectableAt(t.position) == it->target.Get();
                }
                break;
        }
    }
    // A finger that vanished without a release cancels its press.
    std::erase_if(st.presses, [&](const Press& p) { return std::find(seen.begin(), seen.end(), p.finger) == seen.end(); });

    for (auto& r : st.selectables)
        if (Selectable* s = r.Get()) {
            s->pressed_ = false;
            s->hovered_ = false;
        }
    for (auto& p : st.presses)
        if (Selectable* s = p.target.Get()) s->pressed_ = s->pressed_ || p.over;
    Vec2 mouse = Input::mousePosition();
    if (!st.hoverKnown || pointersChanged || !(mouse == st.hoverPos)) {
        st.hovered = SelectableAt(mouse);
        st.hoverPos = mouse;
        st.hoverKnown = true;
    }
    if (Selectable* h = st.hovered.Get(); h && h->IsInteractable()) h->hovered_ = true;
}

namespace {

// Walks the canvas again and has its graphics draw into its kept mesh.
void Rebuild(Canvas* c, CanvasBatch& batch) {
    static std::vector<Item> items;
    items.clear();
    Mat4 toScreen;
    CollectBatch(c, items, toScreen, &batch);
    for (const Item& it : items) {
        const Mat4& m = it.localToCanvas;
        // The mesh keeps canvas x and y only: a graphic lifted or tilted off the canvas's plane
        // would move differently under the canvas's matrix, so such a canvas is built every frame.
        if (m.m[2] != 0 || m.m[6] != 0 || m.m[14] != 0) batch.NotFlat();
        UIDrawContext ctx;
        ctx.out = &batch.mesh();
        ctx.localToCanvas = m;
        ctx.pixelScale = CanvasBatch::PixelScale(toScreen * m);
        Color t = it.graphic->tint();
        ctx.tint = {t.r, t.g, t.b, t.a * it.alpha};
        try {
            it.graphic->Populate(ctx);
        } catch (...) {
            World::ReportException(it.graphic, "draw", std::current_exception());
            batch.MarkChanged();  // tried again next frame
        }
        batch.CountDrawn();
    }
    batch.Finish();
}

}  // namespace

void UISystem::ContentChanged(const Transform* t) {
    for (; t; t = t->parent())
        if (const GameObject* go = t->gameObject())
            for (const auto& comp : go->components())
                if (Canvas* c = UIRoles::AsCanvas(comp.get())) c->ContentChanged();
}

void UISystem::BuildDrawList(DrawList& out) {
    auto& st = S();
    st.lastGraphicCount = 0;
    out.SetHeight(static_cast<float>(Input::screenHeight()));
    if (st.canvases.empty()) return;
    UpdateCanvases();
    for (auto& r : st.selectables) {
        Selectable* s = r.Get();
        if (!s || s->transition != Selectable::Transition::ColorTint) continue;
        if (Graphic* g = s->tintTarget()) g->SetTint(StateColor(*s));
    }
    const Rect screen{0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    for (Canvas* c : CanvasesInDrawOrder()) {
        Mat4 toScreen;
        if (!CanvasToScreen(c, toScreen)) continue;
        float alpha = 1.0f;
        bool blocks = true;
        GroupsAboveBatch(c, alpha, blocks);
        CanvasBatch& batch = c->batch();
        if (!batch.UpToDate(toScreen, alpha)) Rebuild(c, batch);
        st.lastGraphicCount += batch.graphicCount();
        // A world-space gauge on an enemy out of view costs its check and nothing more.
        if (batch.Shows(toScreen, screen)) batch.mesh().Submit(out, toScreen);
    }
}

size_t UISystem::lastGraphicCount() { return S().lastGraphicCount; }

}  // namespace eng
