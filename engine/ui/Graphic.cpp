/*
 * Ties a graphic to its surroundings: awakening reports changed content, and the base look
 * collects colour, tint and rectangle for overrides such as Image's to extend.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRoles.h"
#include "engine/ui/UISystem.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return UIRoles::AsRectTransform(transform()); }

void Graphic::AddLook(MeshMemo::Key& key, std::string& /*text*/) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    key.Add(color), key.Add(tint_), key.Add(r.x), key.Add(r.y), key.Add(r.width), key.Add(r.height);
}

void Graphic::Awake() { UISystem::ContentChanged(transform()); }

// A rect transform does its own search; otherwise the walk starts at this object and goes on
// upwards past destroyed or disabled canvases.
Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    if (rt) return rt->canvas();
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (Canvas* c = UIRoles::AsCanvas(comp.get()); c && !c->IsDestroyed() && c->enabled()) return c;
    return nullptr;
}

}  // namespace eng
