/*
 * Creates tweens and forwards control by target to the scheduler. Each transform helper checks its
 * pointer, wraps the transform in a getter and a setter, and calls a generic creator; that one
 * builds the matching TweenValue and hands it to Start, which makes the core and registers it.
 * Creation moves nothing: the getter is first called when the core begins. Unusable arguments are
 * logged and give an empty handle, with no tween registered.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/tween/TweenValue.h"

namespace eng::tween {
namespace {

// The scheduler gets the core before it is moved into the handle, because the move leaves the
// local pointer empty. A null target is accepted: the core then holds no token and counts its
// target as alive. A negative or NaN duration is turned into 0 by the core.
TweenHandle Start(Object* target, std::unique_ptr<TweenValue> value, float duration) {
    auto core = std::make_shared<TweenCore>(target, std::move(value), duration);
    TweenScheduler::Get().Add(core);
    return TweenHandle(std::move(core));
}

// An empty std::function throws when called, which would happen only later, inside a frame's step,
// so both are checked here while the caller is still known. `what` serves only the log message.
template <class T>
TweenHandle StartLerp(Object* target, std::function<T()> getter, std::function<void(T)> setter, T to,
                      float duration, const char* what) {
    if (!getter || !setter) {
        LogError("{} tween needs both a getter and a setter", what);
        return {};
    }
    return Start(target, std::make_unique<LerpValue<T>>(std::move(getter), std::move(setter), to), duration);
}

// The generic creators accept a null target, so they would not stop a null transform; its lambdas
// would then dereference it at the first step.
bool Usable(const Transform* t, const char* what) {
    if (t) return true;
    LogError("{} tween has no transform to move", what);
    return false;
}

}  // namespace

TweenHandle Float(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                  float duration) {
    return StartLerp<float>(target, std::move(getter), std::move(setter), to, duration, "Float");
}

TweenHandle Vector2(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                    float duration) {
    return StartLerp<Vec2>(target, std::move(getter), std::move(setter), to, duration, "Vector2");
}

TweenHandle Vector3(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                    float duration) {
    return StartLerp<Vec3>(target, std::move(getter), std::move(setter), to, duration, "Vector3");
}

TweenHandle ColorTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration) {
    return StartLerp<Color>(target, std::move(getter), std::move(setter), to, duration, "Color");
}

TweenHandle QuatTo(Object* target, std::function<Quat()> getter, std::function<void(Quat)> setter, Quat to,
                   float duration) {
    // The end is brought to unit length here, so callers may pass an unnormalised quaternion; the
    // getter's value is not touched.
    return StartLerp<Quat>(target, std::move(getter), std::move(setter), to.Normalized(), duration, "Rotation");
}

// Skips StartLerp because the accessors carry a Color while the end is a single float, so it
// repeats the accessor check itself.
TweenHandle Fade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                 float duration) {
    if (!getter || !setter) {
        LogError("Fade tween needs both a getter and a setter");
        return {};
    }
    return Start(target, std::make_unique<AlphaValue>(std::move(getter), std::move(setter), alpha), duration);
}

// The mode matters when the angles wrap: from 350 to 10 degrees, Fast turns 20 forward while
// FastBeyond360 turns 340 back.
TweenHandle Euler(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                  float duration, RotateMode mode) {
    if (!getter || !setter) {
        LogError("Euler tween needs both a getter and a setter");
        return {};
    }
    return Start(target, std::make_unique<EulerValue>(std::move(getter), std::move(setter), to, mode), duration);
}

// The lambdas hold a bare pointer. Passing the same transform as target is what protects it: the
// core checks the target's token before it reads or writes the value, so they are not called once
// the transform is destroyed.
TweenHandle Move(Transform* t, Vec3 to, float duration) {
    if (!Usable(t, "Move")) return {};
    return Vector3(
        t, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, duration);
}

TweenHandle MoveX(Transform* t, float x, float duration) {
    if (!Usable(t, "MoveX")) return {};
    return Float(
        t, [t] { return t->position().x; },
        [t](float v) {
            // The position is read afresh at each write, so y and z keep what others set
            // meanwhile; MoveX and MoveY can therefore run together on one transform.
            Vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        x, duration);
}

TweenHandle MoveY(Transform* t, float y, float duration) {
    if (!Usable(t, "MoveY")) return {};
    return Float(
        t, [t] { return t->position().y; },
        [t](float v) {
            Vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        y, duration);
}

// Works in the parent's space, so a moving parent carries the transform along during the tween,
// whereas Move keeps writing a world position.
TweenHandle MoveLocal(Transform* t, Vec3 to, float duration) {
    if (!Usable(t, "MoveLocal")) return {};
    return Vector3(
        t, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to, duration);
}

// Writes all three angles at once, so two of these running on one transform overwrite each other
// even if they aim at different axes.
TweenHandle Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    if (!Usable(t, "Rotate")) return {};
    return Euler(
        t, [t] { return t->eulerAngles(); }, [t](Vec3 e) { t->SetEulerAngles(e); }, euler, duration, mode);
}

TweenHandle RotateLocal(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    if (!Usable(t, "RotateLocal")) return {};
    return Euler(
        t, [t] { return t->localEulerAngles(); }, [t](Vec3 e) { t->SetLocalEulerAngles(e); }, euler, duration,
        mode);
}

TweenHandle Scale(Transform* t, Vec3 to, float duration) {
    if (!Usable(t, "Scale")) return {};
    return Vector3(
        t, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration);
}

// The null check is left to the overload it calls. A scale of (1, 2, 1) tweened to 2 ends at (2,
// 2, 2), so proportions are not kept.
TweenHandle Scale(Transform* t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }

// Tweens are matched by the pointer they were made with, so those from the transform helpers are
// found through the transform and not through the object that owns it.
int Kill(const Object* target, bool complete) { return TweenScheduler::Get().KillTarget(target, complete); }

// A paused core returns from Step before touching its clock, so a remaining delay stands still too
// and Play resumes from the same point.
int Pause(const Object* target) { return TweenScheduler::Get().SetTargetPaused(target, true); }

int Play(const Object* target) { return TweenScheduler::Get().SetTargetPaused(target, false); }

// Also the way to end tweens made without a target, which a core never reports as belonging to
// one.
void KillAll(bool complete) { TweenScheduler::Get().KillAll(complete); }

// Pausing does not make a core inactive, so a paused tween still counts.
bool IsTweening(const Object* target) { return TweenScheduler::Get().IsTweening(target); }

int ActiveCount() { return TweenScheduler::Get().ActiveCount(); }

}  // namespace eng::tween
