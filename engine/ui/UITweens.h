// UI one-liners on the generic tweens: anchored moves, sizes, colours and fades of UI elements.
// The element (rect transform, graphic or canvas group) is the tween's target, so killing by
// target and the destroyed-target rule work as for transforms.
//
//   tween::MoveAnchoredY(panel, -1000.0f, 3.0f).SetEase(Ease::OutBounce);
//   tween::Fade(text, 0.0f, 0.5f);
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

// Moves the anchored position to `to`.
TweenHandle MoveAnchored(RectTransform* rect, Vec2 to, float duration);
// Moves only the anchored x (the y stays free for other changes).
TweenHandle MoveAnchoredX(RectTransform* rect, float x, float duration);
// Moves only the anchored y.
TweenHandle MoveAnchoredY(RectTransform* rect, float y, float duration);
// Resizes the size delta to `to`.
TweenHandle SizeDelta(RectTransform* rect, Vec2 to, float duration);
// Tweens a graphic's colour (all four channels).
TweenHandle ColorTo(Graphic* graphic, Color to, float duration);
// Tweens a graphic's alpha; its red, green and blue stay.
TweenHandle Fade(Graphic* graphic, float alpha, float duration);
// Tweens a canvas group's alpha.
TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
// Tweens an image's fill amount.
TweenHandle FillAmount(Image* image, float to, float duration);

}  // namespace tween
}  // namespace eng
