/*
 * Binds UI properties to the generic tweens: each function hands over the element as target, a
 * getter, a setter, the end value and the duration. A null element gives back an empty handle and
 * starts nothing. The lambdas hold raw pointers, so they depend on the tween stopping once its
 * target is destroyed.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween {

TweenHandle MoveAnchored(RectTransform* r, Vec2 to, float duration) {
    if (!r) return {};
    return Vector2(r, [r] { return r->anchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

TweenHandle MoveAnchoredX(RectTransform* r, float x, float duration) {
    if (!r) return {};
    // The setter reads the current y on every step, so an x and a y tween can run together: x
    // reaching 40 while y stands at 12 writes {40, 12}.
    return Float(r, [r] { return r->anchoredPosition().x; },
                 [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration);
}

TweenHandle MoveAnchoredY(RectTransform* r, float y, float duration) {
    if (!r) return {};
    return Float(r, [r] { return r->anchoredPosition().y; },
                 [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}

TweenHandle SizeDelta(RectTransform* r, Vec2 to, float duration) {
    if (!r) return {};
    return Vector2(r, [r] { return r->sizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, to, duration);
}

TweenHandle ColorTo(Graphic* g, Color to, float duration) {
    if (!g) return {};
    // The getter and setter arguments select the generic overload, not this function again.
    return ColorTo(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

TweenHandle Fade(Graphic* g, float alpha, float duration) {
    if (!g) return {};
    return Fade(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration);
}

TweenHandle Fade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    return Float(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

TweenHandle FillAmount(Image* image, float to, float duration) {
    if (!image) return {};
    return Float(image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, to,
                 duration);
}

}  // namespace eng::tween
