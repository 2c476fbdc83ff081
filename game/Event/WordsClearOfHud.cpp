/*
 * Shifts target words down while the display's panel would cover them, and puts them back
 * afterwards. Each LateUpdate first works out the covered band in world heights, then records the
 * holder of each current target's word with its own local height. Finally it places the recorded
 * holders, whether or not they still belong to a target. The record in held_ outlives single
 * frames because a shifted word no longer shows where it belongs.
 */
#include "Event/WordsClearOfHud.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"
#include "typing/WordoutEffect.h"
#include "typing/WordoutEffectUI.h"

namespace game {
namespace {

// The object that carries a target's word: the word's canvas, or the word's own object.
eng::Transform* WordHolder(InputWordControl& word) {
    // Masked words are drawn by a canvas, others by the effect's own object; a null result means
    // there is nothing to move.
    if (word.useWordMask) {
        if (WordoutEffectUI* d = word.wordTextGUI.Get())
            if (eng::Canvas* c = d->canvas.Get()) return c->transform();
        return nullptr;
    }
    if (WordoutEffect* d = word.wordText.Get()) return d->transform();
    return nullptr;
}

}  // namespace

void WordsClearOfHud::LateUpdate() {
    // Words put back first wherever the panel is not up (start and result screens) or unknown.
    eng::RectTransform* panel = hud.Get();
    eng::Camera* cam = eng::Camera::main();
    const bool guarding = panel && panel->gameObject()->activeInHierarchy() && cam &&
                          PlayerKeyTypeControl::Existing();
    float edge = 0, top = 0;
    if (guarding) {
        eng::Rect screen = panel->ScreenRect();
        // With the panel's lower edge at world height 3 and a clearance of 0.45, words are held at
        // 2.55. If the view ends at 5, top is 5.45: a word resting at 4 is drawn at 2.55, while
        // one at 5.6 or 2 keeps its place.
        edge = cam->ScreenToWorldPoint({0, screen.y, 0}).y - clearance;
        eng::Rect view = cam->worldRect();
        top = view.y + view.height + clearance;
    }
    auto place = [&](Held& h) {
        eng::Transform* t = h.holder.Get();
        eng::Transform* parent = t ? t->parent() : nullptr;
        if (!parent) return;
        // Measured from the recorded height, not the current one, which may still be last frame's
        // shifted position.
        eng::Vec3 local = t->localPosition();
        local.y = h.restY;
        eng::Vec3 rest = parent->TransformPoint(local);
        if (guarding && rest.y > edge && rest.y < top) {
            rest.y = edge;
            t->SetPosition(rest);
        } else if (t->localPosition() != local) {
            t->SetLocalPosition(local);
        }
    };

    if (guarding) {
        for (const auto& ref : PlayerKeyTypeControl::Instance()->CheckTargets()) {
            eng::GameObject* target = ref.Get();
            InputWordControl* word = target ? target->GetComponent<InputWordControl>() : nullptr;
            eng::Transform* holder = word ? WordHolder(*word) : nullptr;
            if (!holder) continue;
            auto it = held_.find(holder);
            if (it != held_.end() && it->second.holder.Get() != holder) {
                held_.erase(it);  // a new object where a destroyed one stood
                it = held_.end();
            }
            // The height is taken once, before place has moved the holder; reading it again later
            // would make a shifted height the resting one.
            if (it == held_.end()) held_.emplace(holder, Held{holder, holder->localPosition().y});
        }
    }
    // Runs even when not guarding, so words shifted earlier return to their own height once the
    // panel is gone.
    for (auto it = held_.begin(); it != held_.end();) {
        if (!it->second.holder) {
            it = held_.erase(it);
            continue;
        }
        place(it->second);
        ++it;
    }
}

}  // namespace game
