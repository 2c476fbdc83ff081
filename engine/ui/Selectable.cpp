/*
 * Decides whether a control can be used and which state it shows, from its own flag, its active
 * state and the canvas groups at or above it. A control is registered with the UI system while
 * enabled; the hover and press flags are read and cleared here, not raised.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRoles.h"
#include "engine/ui/UISystem.h"

namespace eng {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& comp : t->gameObject()->components()) {
            CanvasGroup* g = UIRoles::AsCanvasGroup(comp.get());
            if (!g || g->IsDestroyed() || !g->enabled()) continue;
            if (!g->interactable) return false;
            // The walk ends only after this object's remaining components are checked, so another
            // group beside this one can still forbid interaction.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

Selectable::SelectionState Selectable::currentState() const {
    // Unusable outranks pressed, and pressed outranks hovered.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::tintTarget() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnEnable() { UISystem::Register(this); }

void Selectable::OnDisable() {
    UISystem::Unregister(this);
    // Cleared so the control does not come back pressed or hovered when enabled again.
    pressed_ = false;
    hovered_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = tintTarget()) g->SetTint(Color::White());
}

void Selectable::OnDestroy() { UISystem::Unregister(this); }

}  // namespace eng
