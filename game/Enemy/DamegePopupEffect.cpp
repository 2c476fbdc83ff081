/*
 * Shows a floating number for a hit and reuses the objects that carry it. A caller gets a pop-up
 * from Take and then calls Execute, which sets its text, look and place. Update moves and fades it
 * from the next frame on, until PutAway files it under its poolKey. The pool's lists hold handles,
 * so Take skips entries whose object has been destroyed.
 */
#include "Enemy/DamegePopupEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Ease.h"

namespace game {
namespace {
// A step whose time is a hair short of the end still ends the rise (as tweens do).
constexpr double kEndEps = 1e-6;
constexpr eng::Ease kRiseEase = eng::Ease::OutQuart;
constexpr eng::Ease kFadeEase = eng::Ease::OutQuad;
// The fade takes 2.25 seconds but the rise ends at 1.5, so it is cut off at two thirds: OutQuad
// has reached 0.89 there, and the number disappears with about 11% of its alpha left.
constexpr float kFadeTime = DamegePopupEffect::effectTime * 1.5f;

// The handle outlives a scene; once that scene's pool is destroyed it reads empty, and Instance
// builds a new one.
eng::Ref<DamegePopupPool>& PoolRef() {
    static eng::Ref<DamegePopupPool> pool;
    return pool;
}
}  // namespace

DamegePopupPool* DamegePopupPool::Instance() {
    eng::Ref<DamegePopupPool>& ref = PoolRef();
    if (DamegePopupPool* pool = ref.Get()) return pool;
    DamegePopupPool* pool = eng::GameObject::Create("DamagePopupPool")->AddComponent<DamegePopupPool>();
    ref = pool;
    return pool;
}

size_t DamegePopupPool::RestingCount(const std::string& templateName) const {
    auto it = resting.find(templateName);
    return it == resting.end() ? 0 : it->second.size();
}

DamegePopupEffect* DamegePopupEffect::Take(const std::string& templateName) {
    DamegePopupPool* pool = DamegePopupPool::Instance();
    auto& list = pool->resting[templateName];
    while (!list.empty()) {
        eng::Ref<DamegePopupEffect> ref = list.back();
        list.pop_back();
        if (DamegePopupEffect* popup = ref.Get()) {
            popup->gameObject()->SetActive(true);
            return popup;
        }
    }
    eng::GameObject* go = eng::Templates::Instantiate(templateName);
    if (!go) return nullptr;
    DamegePopupEffect* popup = go->GetComponent<DamegePopupEffect>();
    // Only a new instance needs its key set; a resting one still has it. PutAway destroys a pop-up
    // whose key is empty.
    if (popup) popup->poolKey = templateName;
    return popup;
}

void DamegePopupEffect::Execute(float damege, eng::Vec3 startPosition, bool isCritical) {
    float rx = eng::Random::Range(-1.0f, 1.0f);
    float ry = eng::Random::Range(-1.0f, 1.0f);
    if (!text) text = GetComponent<eng::WorldText>();

    if (eng::WorldText* t = text.Get()) {
        // A pop-up from the pool starts from the template's look again.
        if (!looksKept) {
            // Read once, before the first hit changes them; a later read would take a critical
            // hit's size or a faded alpha for the template's look.
            looksKept = true;
            templateFontSize = t->fontSize;
            templateColor = t->color;
        }
        t->fontSize = templateFontSize;
        t->color = templateColor;
        t->SetText(std::to_string(eng::Mathf::SaturateToInt(damege)));
        if (isCritical) t->fontSize = kCriticalFontSize;
    }

    eng::Vec3 placed = startPosition + eng::Vec3{rx, ry + kStartHeight, 0};
    // At a side of the screen the number moves in by what would stick out, so it shows whole.
    eng::Camera* cam = eng::Camera::main();
    if (eng::WorldText* t = text.Get(); t && cam) {
        const float half = t->preferredWidth() * std::fabs(transform()->lossyScale().x) * 0.5f;
        const eng::Rect view = cam->worldRect();
        // std::clamp needs its lower bound at or below its upper one. With a view from -5 to 5, a
        // half width of 1 gives -4 to 4, but 6 would give 1 to -1, so a number wider than the view
        // stays where it is.
        if (half * 2 <= view.width)
            placed.x = std::clamp(placed.x, view.x + half, view.x + view.width - half);
    }
    transform()->SetPosition(placed);
    riseTo = placed + eng::Vec3{0, kRise, 0};
    playing = true;
    started = false;
    elapsed = 0;
    executedFrame = eng::Time::frameCount();
}

void DamegePopupEffect::Update() {
    if (!playing || eng::Time::frameCount() == executedFrame) return;
    eng::WorldText* t = text.Get();
    double dt = eng::Time::deltaTime();
    if (dt < 0) dt = 0;
    if (!started) {
        started = true;
        // The start values are read at the first step, not in Execute, while riseTo stays the
        // point Execute worked out.
        riseFrom = transform()->position();
        if (t) fadeFrom = t->color.a;
    }
    elapsed += dt;
    if (elapsed + kEndEps >= effectTime) {
        transform()->SetPosition(riseTo);
        PutAway();
        return;
    }
    float rise = eng::Evaluate(kRiseEase, static_cast<float>(elapsed / effectTime));
    transform()->SetPosition(rise == 0.0f ? riseFrom : riseFrom + (riseTo - riseFrom) * rise);
    if (t) {
        float fade = eng::Evaluate(kFadeEase, static_cast<float>(elapsed / kFadeTime));
        eng::Color c = t->color;
        c.a = fade == 0.0f ? fadeFrom : fadeFrom + (0.0f - fadeFrom) * fade;
        t->color = c;
    }
}

void DamegePopupEffect::PutAway() {
    playing = false;
    // Asks the handle and not Instance, which would create a pool when none is left.
    DamegePopupPool* pool = PoolRef().Get();
    if (poolKey.empty() || !pool) {
        eng::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(false);
    pool->resting[poolKey].emplace_back(this);
}

}  // namespace game
