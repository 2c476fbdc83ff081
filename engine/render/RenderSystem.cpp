#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <unordered_map>

#include "engine/backend/Engine.h"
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

struct GridCell {
    std::vector<Renderer*> items;
};

namespace {
struct OverlayPass {
    const void* owner;
    int order;
    uint64_t seq;
    std::function<void()> fn;
};

// Sort key: the chain of sorting groups from the outermost down, then the renderer itself. Each
// level packs (layer, order, creation) into one number that compares in that order.
using LevelKey = unsigned __int128;
constexpr int kMaxLevels = 6;
// The sort reads only the keys, so they lie on their own; what drawing needs of the same item
// (the renderer, and the matrix culling worked out) lies at the same index in other arrays.
struct SortKey {
    LevelKey levels[kMaxLevels];
    int count;
};

LevelKey Level(int layer, int order, uint64_t seq) {
    // Flipping the sign bit maps signed ints onto unsigned ones in the same order.
    auto u = [](int v) { return static_cast<LevelKey>(static_cast<uint32_t>(v) ^ 0x80000000u); };
    return (u(layer) << 96) | (u(order) << 64) | static_cast<LevelKey>(seq);
}

// How many renderers ahead the frame's walks ask for memory they are about to read.
constexpr size_t kPrefetchAhead = 16;

bool Before(const SortKey& a, const SortKey& b) {
    int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i)
        if (a.levels[i] != b.levels[i]) return a.levels[i] < b.levels[i];
    return a.count < b.count;
}

struct State {
    std::vector<Renderer*> renderers;
    // The culling grid: renderers with a known box by the cell holding its centre, the rest
    // (no box, or one bigger than a cell) in `polled`, and those whose box must be worked out
    // again in `queue` (slots of renderers gone since read null).
    std::unordered_map<uint64_t, GridCell> cells;
    std::vector<Renderer*> polled;
    std::vector<Renderer*> queue;
    size_t queueHoles = 0;
    uint64_t gridFrame = 0;
    std::vector<Camera*> cameras;
    std::vector<OverlayPass> passes;
    // This camera's items, `itemCount` of them; the arrays only grow, and each item is written
    // in place.
    size_t itemCount = 0;
    std::vector<SortKey> keys;
    std::vector<Renderer*> itemRenderers;
    std::vector<Mat4> matrices;          // local to world, where culling asked the renderer for it
    std::vector<const Mat4*> matrixOf;   // the item's matrix for drawing, or null
    std::vector<uint32_t> order;  // items by index, sorted (moving indices is cheaper than items)
    std::vector<uint32_t> slots, fresh, merged;  // scratch for sorting by last frame's order
    std::unordered_map<uint64_t, uint64_t> lastPassOfCamera;
    uint64_t passCount = 0;
    std::vector<Renderer*> lastOrder;
    std::vector<Renderer*> candidates;
    std::vector<std::function<void()>> passSnapshot;
    // Object -> its first sorting group, rebuilt when the set of groups changes.
    std::unordered_map<const GameObject*, SortingGroup*> groupOf;
    uint64_t groupOfVersion = 0;
    bool culling = true;
    uint64_t nextSeq = 1;
    uint64_t nextPassSeq = 1;
    bool hooked = false;
    Color clear = Color::Black();
};
State& S() {
    static State& s = *new State();  // never destroyed: renderers unregister from it
    return s;
}

SortingGroup* GroupOn(const GameObject* go) {
    auto& s = S();
    uint64_t v = SortingGroup::registryVersion();
    if (s.groupOfVersion != v) {
        s.groupOf.clear();
        for (SortingGroup* g : SortingGroup::all())
            if (!g->IsDestroyed() && g->gameObject()) s.groupOf.emplace(g->gameObject(), g);
        s.groupOfVersion = v;
    }
    if (s.groupOf.empty()) return nullptr;
    auto it = s.groupOf.find(go);
    return it == s.groupOf.end() ? nullptr : it->second;
}
}  // namespace

// The groups above a renderer only change when its chain of parents or the set of groups does
// (a group that goes changes the set), so the groups found last time stand while neither did.
void RenderSystem::RefreshSortChain(Renderer* r) {
    Renderer::SortChain& c = r->sortChain_;
    uint64_t v = SortingGroup::registryVersion();
    const Transform* own = r->gameObject()->transform();
    if (c.groupsVersion == v && c.hierarchySeen == own->hierarchyChanges()) return;
    c.groupsVersion = v;
    c.hierarchySeen = own->hierarchyChanges();
    c.length = 0;
    for (const Transform* t = own; t; t = t->parent()) {
        if (c.length == Renderer::SortChain::kMaxPath) {
            // Deeper than remembered: looked up afresh every frame.
            c.groupsVersion = 0;
            return;
        }
        c.groups[c.length++] = GroupOn(t->gameObject());
    }
}

namespace {
// Cell coordinates of world points; points further out than kGridLimit are never put in a cell
// (their renderers are asked every frame), so the coordinates stay in range.
constexpr float kGridLimit = 1e8f;
// Frames in a row a renderer's box must change before it is polled as moving, and stand still
// before it goes back into the grid.
constexpr uint8_t kMovingRun = 4;
constexpr uint8_t kStillRun = 8;
int32_t CellOf(float v) { return static_cast<int32_t>(std::floor(v / RenderSystem::kGridCell)); }
uint64_t CellKey(int32_t x, int32_t y) { return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y); }

// Takes the renderer at `slot` out of a list whose renderers know their slot in it.
void SwapOut(std::vector<Renderer*>& v, uint32_t slot, uint32_t Renderer::*slotOf) {
    Renderer* last = v.back();
    v[slot] = last;
    last->*slotOf = slot;
    v.pop_back();
}
}  // namespace

void RenderSystem::Lift(Renderer* r) {
    auto& s = S();
    if (r->gridPlace_ == Renderer::GridPlace::Cell) {
        auto& items = r->gridCell_->items;
        SwapOut(items, r->gridSlot_, &Renderer::gridSlot_);
        if (items.empty()) s.cells.erase(r->gridKey_);
    } else if (r->gridPlace_ == Renderer::GridPlace::Polled) {
        SwapOut(s.polled, r->gridSlot_, &Renderer::gridSlot_);
    }
    r->gridPlace_ = Renderer::GridPlace::None;
    r->gridCell_ = nullptr;
}

void RenderSystem::Poll(Renderer* r) {
    auto& s = S();
    if (r->gridPlace_ == Renderer::GridPlace::Polled) return;
    Lift(r);
    r->gridPlace_ = Renderer::GridPlace::Polled;
    r->gridSlot_ = static_cast<uint32_t>(s.polled.size());
    s.polled.push_back(r);
}

// A renderer comes in polled as moving, and so does one that was polled when a field or setter
// changed its box: it goes into the grid once its box has stood still a while, so a renderer
// that moves all its short life (a bullet) never pays for being filed. One in the grid whose box
// changes frame after frame goes back to being polled.
void RenderSystem::Place(Renderer* r) {
    auto& s = S();
    r->queued_ = false;
    if (!r->gameObject()) return;
    if (r->gridPlace_ != Renderer::GridPlace::Cell) {
        StartMoving(r);
        return;
    }
    r->movingRun_ = r->placedFrame_ + 1 == s.gridFrame ? static_cast<uint8_t>(r->movingRun_ + 1) : 0;
    r->placedFrame_ = s.gridFrame;
    if (r->movingRun_ >= kMovingRun) {
        StartMoving(r);
        return;
    }
    File(r);
}

void RenderSystem::StartMoving(Renderer* r) {
    // No longer told of changes: asked for its box every frame instead.
    if (Transform* t = r->watch_.watchedTransform()) t->RemoveWatcher(&r->watch_);
    r->moving_ = true;
    r->stillRun_ = 0;
    r->movingRun_ = 0;
    Poll(r);
}

void RenderSystem::File(Renderer* r) {
    auto& s = S();
    r->moving_ = false;
    Rect local;
    if (r->GetLocalBounds(local)) {
        Transform* t = r->gameObject()->transform();
        // Watched first, then read: the read is what asks to hear of the next change.
        t->AddWatcher(&r->watch_);
        Rect box = WorldBoxOf(t->localToWorldMatrix(), local.x, local.y, local.x + local.width, local.y + local.height);
        const float cx = box.x + box.width * 0.5f, cy = box.y + box.height * 0.5f;
        if (box.width <= kGridCell && box.height <= kGridCell && std::fabs(cx) < kGridLimit && std::fabs(cy) < kGridLimit) {
            const uint64_t key = CellKey(CellOf(cx), CellOf(cy));
            r->gridBox_ = box;
            if (r->gridPlace_ == Renderer::GridPlace::Cell && r->gridKey_ == key) return;
            Lift(r);
            GridCell& cell = s.cells[key];
            r->gridPlace_ = Renderer::GridPlace::Cell;
            r->gridCell_ = &cell;
            r->gridKey_ = key;
            r->gridSlot_ = static_cast<uint32_t>(cell.items.size());
            cell.items.push_back(r);
            return;
        }
    }
    Poll(r);
}

void RenderSystem::Queue(Renderer* r) {
    auto& s = S();
    if (r->queued_) return;
    // Headless nothing is drawn and the queue only fills; the slots of renderers gone are
    // closed up once they are most of it.
    if (s.queueHoles > 64 && s.queueHoles > s.queue.size() / 2) {
        size_t n = 0;
        for (Renderer* q : s.queue)
            if (q) {
                q->queuedSlot_ = static_cast<uint32_t>(n);
                s.queue[n++] = q;
            }
        s.queue.resize(n);
        s.queueHoles = 0;
    }
    r->queued_ = true;
    r->queuedSlot_ = static_cast<uint32_t>(s.queue.size());
    s.queue.push_back(r);
}

void RenderSystem::PlaceQueued() {
    auto& s = S();
    ++s.gridFrame;
    const size_t count = s.queue.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count)
            if (Renderer* ahead = s.queue[i + kPrefetchAhead]) __builtin_prefetch(ahead);
        if (i + kPrefetchAhead / 2 < count)
            if (Renderer* ahead = s.queue[i + kPrefetchAhead / 2]) __builtin_prefetch(ahead->gameObject());
        if (Renderer* r = s.queue[i]) Place(r);
    }
    s.queue.clear();
    s.queueHoles = 0;
}

// The camera's candidates: renderers in the cells whose centres can put a box of up to a cell
// on screen, and every polled one. Without culling, every renderer.
void RenderSystem::GatherCandidates(const RenderContext& ctx) {
    auto& s = S();
    s.candidates.clear();
    const float ppu = ctx.pixelsPerUnit;
    if (!ctx.culling || !(ppu > 0)) {
        s.candidates.assign(s.renderers.begin(), s.renderers.end());
        return;
    }
    // The slack Shows allows, and half a cell for boxes reaching out of their centre's cell.
    const float hw = (ctx.viewport.width * 0.5f + 1.0f) / ppu + kGridCell * 0.5f;
    const float hh = (ctx.viewport.height * 0.5f + 1.0f) / ppu + kGridCell * 0.5f;
    auto clampCell = [](float v) { return CellOf(std::clamp(v, -kGridLimit, kGridLimit)); };
    const int32_t x0 = clampCell(ctx.cameraPos.x - hw), x1 = clampCell(ctx.cameraPos.x + hw);
    const int32_t y0 = clampCell(ctx.cameraPos.y - hh), y1 = clampCell(ctx.cameraPos.y + hh);
    const double span = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
    auto add = [&](const GridCell& c) { s.candidates.insert(s.candidates.end(), c.items.begin(), c.items.end()); };
    if (span > static_cast<double>(s.cells.size())) {
        // Zoomed far out: fewer cells hold renderers than the view covers.
        for (const auto& [key, cell] : s.cells) {
            const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32)), y = static_cast<int32_t>(static_cast<uint32_t>(key));
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) add(cell);
        }
    } else {
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                auto it = s.cells.find(CellKey(x, y));
                if (it != s.cells.end()) add(it->second);
            }
    }
    s.candidates.insert(s.candidates.end(), s.polled.begin(), s.polled.end());
}

namespace {
// `groups` (when given) are the groups on the renderer's transform and its parents, in order.
void BuildKey(Renderer* r, SortKey& item, SortingGroup* const* groups, int length) {
    LevelKey keys[kMaxLevels];
    int n = 0;
    keys[n++] = Level(SortingLayers::GetLayerValueFromID(r->sortingLayerID), r->sortingOrder, r->renderSeq());
    auto add = [&](const SortingGroup* g) {
        if (g && g->enabled() && n < kMaxLevels)
            keys[n++] = Level(SortingLayers::GetLayerValueFromID(g->sortingLayerID), g->sortingOrder, g->renderSeq());
    };
    if (groups) {
        for (int i = 0; i < length && n < kMaxLevels; ++i) add(groups[i]);
    } else {
        for (const Transform* t = r->transform(); t && n < kMaxLevels; t = t->parent()) add(GroupOn(t->gameObject()));
    }
    item.count = n;
    for (int i = 0; i < n; ++i) item.levels[i] = keys[n - 1 - i];
}

}  // namespace

// A field's drawing order hardly changes from one frame to the next, so the items are first laid
// out in the order they had last frame: checking that order is linear, where sorting is not.
// Renderers new to the camera are sorted on their own and merged in. The comparison is a strict
// total order, so the result is the same as sorting from scratch.
void RenderSystem::SortItems(uint64_t cameraKey) {
    auto& s = S();
    const SortKey* keys = s.keys.data();
    Renderer* const* renderers = s.itemRenderers.data();
    const uint32_t count = static_cast<uint32_t>(s.itemCount);
    auto before = [keys](uint32_t a, uint32_t b) { return Before(keys[a], keys[b]); };
    constexpr uint32_t kEmpty = UINT32_MAX;
    uint64_t& lastPass = s.lastPassOfCamera[cameraKey];
    const uint64_t prev = lastPass, pass = ++s.passCount;
    lastPass = pass;
    // Ranks of the camera's last pass are 0..n-1, one per renderer drawn then.
    uint32_t slotCount = 0;
    for (uint32_t i = 0; i < count; ++i)
        if (prev && renderers[i]->lastRankPass_ == prev) slotCount = std::max(slotCount, renderers[i]->lastRank_ + 1);
    s.slots.assign(slotCount, kEmpty);
    s.fresh.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const Renderer* r = renderers[i];
        if (prev && r->lastRankPass_ == prev && s.slots[r->lastRank_] == kEmpty)
            s.slots[r->lastRank_] = i;
        else
            s.fresh.push_back(i);
    }
    s.order.clear();
    for (uint32_t i : s.slots)
        if (i != kEmpty) s.order.push_back(i);
    if (!std::is_sorted(s.order.begin(), s.order.end(), before)) std::sort(s.order.begin(), s.order.end(), before);
    if (!s.fresh.empty()) {
        std::sort(s.fresh.begin(), s.fresh.end(), before);
        s.merged.clear();
        std::merge(s.order.begin(), s.order.end(), s.fresh.begin(), s.fresh.end(), std::back_inserter(s.merged), before);
        s.order.swap(s.merged);
    }
    for (uint32_t rank = 0; rank < s.order.size(); ++rank) {
        Renderer* r = renderers[s.order[rank]];
        r->lastRank_ = rank;
        r->lastRankPass_ = pass;
    }
}

void RenderSystem::Ensure() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().AddHook(FramePhase::Render, &S(), [] {
        if (Engine::backend()->needsDrawList())
            BuildFrame();
        else
            SkipFrame();
    });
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
    Queue(r);
}

void RenderSystem::Unregister(Renderer* r) {
    auto& s = S();
    auto& v = s.renderers;
    size_t i = r->registryIndex_;
    if (i >= v.size() || v[i] != r) return;
    v[i] = v.back();
    v[i]->registryIndex_ = i;
    v.pop_back();
    Lift(r);
    if (r->queued_) {
        s.queue[r->queuedSlot_] = nullptr;
        ++s.queueHoles;
        r->queued_ = false;
    }
}

void RenderSystem::RegisterCamera(Camera* c) {
    Ensure();
    S().cameras.push_back(c);
}

void RenderSystem::UnregisterCamera(Camera* c) { std::erase(S().cameras, c); }

const std::vector<Camera*>& RenderSystem::cameras() { return S().cameras; }

void RenderSystem::SetCulling(bool on) { S().culling = on; }
bool RenderSystem::culling() { return S().culling; }

const std::vector<Renderer*>& RenderSystem::lastDrawOrder() { return S().lastOrder; }
size_t RenderSystem::lastRendererCount() { return S().lastOrder.size(); }
Color RenderSystem::clearColor() { return S().clear; }

void RenderSystem::SkipFrame() {
    // Nothing is left over from an earlier frame for anyone to mistake for this one.
    DrawList::Frame().Clear();
    S().lastOrder.clear();
}

void RenderSystem::BuildFrame() {
    auto& s = S();
    DrawList& dl = DrawList::Frame();
    dl.Clear();
    s.lastOrder.clear();
    PlaceQueued();

    Rect screen{0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    dl.SetHeight(screen.height);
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
        ctx.culling = s.culling;

        // A list of its own: a renderer's OnWillRender may create or destroy renderers.
        GatherCandidates(ctx);
        const size_t candidateCount = s.candidates.size();
        if (s.keys.size() < candidateCount) {
            s.keys.resize(candidateCount);
            s.itemRenderers.resize(candidateCount);
            s.matrices.resize(candidateCount);
            s.matrixOf.resize(candidateCount);
        }
        size_t n = 0;
        for (size_t ci = 0; ci < candidateCount; ++ci) {
            // A big field's renderers and their objects lie all over the heap and each is
            // touched once a frame: ask for them a few renderers ahead so the misses overlap.
            if (ci + kPrefetchAhead < candidateCount) __builtin_prefetch(s.candidates[ci + kPrefetchAhead]);
            if (ci + kPrefetchAhead / 2 < candidateCount)
                __builtin_prefetch(s.candidates[ci + kPrefetchAhead / 2]->gameObject());
            if (ci + kPrefetchAhead / 4 < candidateCount)
                if (const GameObject* go = s.candidates[ci + kPrefetchAhead / 4]->gameObject())
                    __builtin_prefetch(go->transform());
            Renderer* r = s.candidates[ci];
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
            // Written where the item goes; an item culled here is simply not counted.
            const Mat4* matrix = nullptr;
            if (r->gridPlace_ == Renderer::GridPlace::Cell) {
                // Its box is up to date (worked out when it last changed) and its matrix cached.
                if (ctx.culling && !ctx.Shows(r->gridBox_)) continue;
                matrix = &r->gameObject()->transform()->localToWorldMatrix();
            } else if (ctx.culling) {
                Rect bounds;
                if (r->GetWorldBounds(bounds, s.matrices[n])) {
                    if (r->moving_) {
                        // Back into the grid once its box has stood still for a while.
                        if (bounds == r->gridBox_) {
                            if (++r->stillRun_ >= kStillRun) File(r);
                        } else {
                            r->gridBox_ = bounds;
                            r->stillRun_ = 0;
                        }
                    }
                    if (!ctx.Shows(bounds)) continue;
                    matrix = &s.matrices[n];
                }
            }
            RefreshSortChain(r);
            const Renderer::SortChain& chain = r->sortChain_;
            BuildKey(r, s.keys[n], chain.groupsVersion ? chain.groups : nullptr, chain.length);
            s.itemRenderers[n] = r;
            s.matrixOf[n] = matrix;
            ++n;
        }
        s.itemCount = n;
        SortItems(cam->cameraSeq());
        const size_t drawCount = s.order.size();
        for (size_t k = 0; k < drawCount; ++k) {
            if (k + kPrefetchAhead < drawCount) __builtin_prefetch(s.itemRenderers[s.order[k + kPrefetchAhead]]);
            const uint32_t i = s.order[k];
            Renderer* r = s.itemRenderers[i];
            if (r->IsDestroyed()) continue;
            ctx.localToWorld = s.matrixOf[i];
            try {
                r->Render(ctx);
            } catch (...) {
                World::ReportException(r, "Render", std::current_exception());
            }
            s.lastOrder.push_back(r);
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
