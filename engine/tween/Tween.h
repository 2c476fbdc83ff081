// Tweens: values that move from where they are to an end value over a time, driven once per frame.
//
// Every tween has a target object. It is killed silently (no completion action) the moment its
// target is destroyed, and kill/pause/play by target reach every tween made with that target.
// The start value is read on the tween's first update, which is the frame after the one it was
// created in. Scaled tweens stand still while the time scale is 0; SetUpdate(true) tweens do not.
//
//   tween::Move(transform(), aim, speed).SetEase(Ease::Linear);
//   tween::Scale(transform(), 2.0f, 0.5f);
//   tween::Kill(transform());
//
// UI and render code add their own one-liners on top of the generic creators, for example an
// anchored move: tween::Vector2(rect, [rect] { return rect->anchoredPosition(); },
//                               [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, to, 0.3f);
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Object;
class Transform;

// How a rotation tween turns towards its end angles.
enum class RotateMode {
    Fast,           // the shortest way per axis (at most 180 degrees)
    FastBeyond360,  // exactly end - start: 360 more degrees is one whole extra turn
};

namespace tween {

// ---- generic: any value reached through a getter and a setter ------------------------------
// The target is what kill/pause by target and the destroyed-target rule key on (may be null).

// Tweens a float value to `to`.
TweenHandle Float(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                  float duration);
// Tweens a 2D value (for example a UI anchored position) to `to`.
TweenHandle Vector2(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                    float duration);
// Tweens a 3D value to `to`.
TweenHandle Vector3(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                    float duration);
// Tweens a colour (all four channels) to `to`.
TweenHandle ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);
// Tweens only the alpha of a colour to `alpha`; red, green and blue stay as the getter reads them.
TweenHandle Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                 float duration);
// Tweens a rotation to `to` along the shortest arc.
TweenHandle QuatTo(Object* target, std::function<Quat()> getter, std::function<void(Quat)> setter, Quat to,
                   float duration);
// Tweens Euler angles in degrees to `to`, the shortest way or with exact extra turns.
TweenHandle Euler(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                  float duration, RotateMode mode = RotateMode::Fast);

// ---- transforms (the transform is the target) ---------------------------------------------

// Moves the world position to `to`.
TweenHandle Move(Transform* t, Vec3 to, float duration);
// Moves only the world x (other axes follow whatever else moves them).
TweenHandle MoveX(Transform* t, float x, float duration);
// Moves only the world y.
TweenHandle MoveY(Transform* t, float y, float duration);
// Moves the position relative to the parent to `to`.
TweenHandle MoveLocal(Transform* t, Vec3 to, float duration);
// Turns the world rotation to Euler angles `euler` (degrees).
TweenHandle Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Turns the rotation relative to the parent to Euler angles `euler` (degrees).
TweenHandle RotateLocal(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Scales the local scale to `to`.
TweenHandle Scale(Transform* t, Vec3 to, float duration);
// Scales the local scale uniformly to `to` on all three axes.
TweenHandle Scale(Transform* t, float to, float duration);

// ---- by target and all ----------------------------------------------------------------------

// Kills every tween of `target`; with complete they jump to their end and run their completion
// actions first. Returns how many were killed.
int Kill(const Object* target, bool complete = false);
// Pauses every tween of `target`; returns how many were playing.
int Pause(const Object* target);
// Resumes every paused tween of `target`; returns how many were paused.
int Play(const Object* target);
// Kills every tween (without completing them unless asked).
void KillAll(bool complete = false);
// Whether `target` has an active tween.
bool IsTweening(const Object* target);
// Number of active tweens.
int ActiveCount();

}  // namespace tween
}  // namespace eng
