// Fades and locks a whole UI subtree at once: alpha multiplies every graphic below it,
// interactable=false disables every control below it, blocksRaycasts=false lets taps through.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UISystem.h"

namespace eng {

class CanvasGroup : public Component {
public:
    // Canvases remember the groups above them: a group made or gone tells them to look again.
    CanvasGroup() { UISystem::CanvasesChanged(); }
    ~CanvasGroup() override { UISystem::CanvasesChanged(); }
    // A group added under a canvas changes how the canvas draws.
    void Awake() override { UISystem::ContentChanged(transform()); }

    // Multiplies the alpha of every graphic in the subtree (0..1).
    float alpha = 1.0f;
    // Whether controls in the subtree respond to taps.
    bool interactable = true;
    // Whether graphics in the subtree can be hit by taps at all.
    bool blocksRaycasts = true;
    // Ignore the groups above this one.
    bool ignoreParentGroups = false;
};

}  // namespace eng
