// The value side of a tween: reads the start through a getter and writes the in-between values
// through a setter. A progress of exactly 0 writes the start and exactly 1 the end, unrounded.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class TweenValue {
public:
    virtual ~TweenValue() = default;
    // Reads the start value and fixes the end (relative: the end value is an offset from the start).
    virtual void Capture(bool relative) = 0;
    // Writes the value at `progress` (eased; back and elastic curves go outside 0..1).
    virtual void Apply(float progress) = 0;
    // Drops the getter and setter once the tween is over.
    virtual void Release() = 0;
};

namespace tweenmath {
inline float Mix(float a, float b, float p) { return a + (b - a) * p; }
inline Vec2 Mix(Vec2 a, Vec2 b, float p) { return a + (b - a) * p; }
inline Vec3 Mix(Vec3 a, Vec3 b, float p) { return a + (b - a) * p; }
inline Color Mix(Color a, Color b, float p) {
    return {Mix(a.r, b.r, p), Mix(a.g, b.g, p), Mix(a.b, b.b, p), Mix(a.a, b.a, p)};
}
// Spherical blend along the shorter arc; overshooting progress keeps turning the same way.
inline Quat Mix(Quat a, Quat b, float p) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p, a.z + (b.z - a.z) * p, a.w + (b.w - a.w) * p};
        return q.Normalized();
    }
    float theta = std::acos(std::min(dot, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - p) * theta) / s;
    float wb = std::sin(p * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

inline float Offset(float a, float d) { return a + d; }
inline Vec2 Offset(Vec2 a, Vec2 d) { return a + d; }
inline Vec3 Offset(Vec3 a, Vec3 d) { return a + d; }
inline Color Offset(Color a, Color d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
// A relative rotation turns further by `d` from the start.
inline Quat Offset(Quat a, Quat d) { return (a * d).Normalized(); }
}  // namespace tweenmath

// Straight blend from start to end (a spherical one for rotations).
template <class T>
class LerpValue final : public TweenValue {
public:
    LerpValue(std::function<T()> getter, std::function<void(T)> setter, T to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}
    void Capture(bool relative) override {
        start_ = getter_();
        end_ = relative ? tweenmath::Offset(start_, to_) : to_;
    }
    void Apply(float p) override {
        if (p == 0.0f)
            setter_(start_);
        else if (p == 1.0f)
            setter_(end_);
        else
            setter_(tweenmath::Mix(start_, end_, p));
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T to_{}, start_{}, end_{};
};

// Only the alpha of a colour; red, green and blue are read back every time so other changes stay.
class AlphaValue final : public TweenValue {
public:
    AlphaValue(std::function<Color()> getter, std::function<void(Color)> setter, float to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}
    void Capture(bool relative) override {
        start_ = getter_().a;
        end_ = relative ? start_ + to_ : to_;
    }
    void Apply(float p) override {
        Color c = getter_();
        c.a = p == 0.0f ? start_ : (p == 1.0f ? end_ : tweenmath::Mix(start_, end_, p));
        setter_(c);
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    std::function<Color()> getter_;
    std::function<void(Color)> setter_;
    float to_ = 0, start_ = 0, end_ = 0;
};

// Euler angles in degrees. Fast turns each axis the shorter way; FastBeyond360 turns by exactly
// end - start, so 360 more degrees is one whole extra turn. A relative end is the exact turn.
class EulerValue final : public TweenValue {
public:
    EulerValue(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, RotateMode mode)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to), mode_(mode) {}
    void Capture(bool relative) override {
        start_ = getter_();
        if (relative || mode_ == RotateMode::FastBeyond360)
            turn_ = relative ? to_ : to_ - start_;
        else
            turn_ = {Mathf::DeltaAngle(start_.x, to_.x), Mathf::DeltaAngle(start_.y, to_.y),
                     Mathf::DeltaAngle(start_.z, to_.z)};
        end_ = start_ + turn_;
    }
    void Apply(float p) override {
        if (p == 0.0f)
            setter_(start_);
        else if (p == 1.0f)
            setter_(end_);
        else
            setter_(start_ + turn_ * p);
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    Vec3 to_, start_, turn_, end_;
    RotateMode mode_;
};

}  // namespace eng
