/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Changes to the value or its limits go through Apply, which clamps, stores, redraws
 * and then notifies. Changes of direction or of a rectangle only redraw, as the value stays the
 * same.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
    // An empty or inverted range has no inside; the value rests at the minimum.
    if (std::isnan(v) || !(maxValue_ > minValue_)) return minValue_;
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    if (wholeNumbers_) c = Mathf::Clamp(std::round(c), minValue_, maxValue_);
    return c;
}

void Slider::Apply(float v, bool notify) {
    float c = Clamp(v);
    bool changed = c != value_;
    value_ = c;
    // Runs even when the value is unchanged, because a limit may have moved: 5 in 0..10 fills
    // half, but a quarter once the maximum is 20. It also comes before the callback, so listeners
    // find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    minValue_ = wholeNumbers_ ? std::round(v) : v;
    Apply(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    maxValue_ = wholeNumbers_ ? std::round(v) : v;
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    if (on) {
        // The limits are rounded before the value is clamped again, so it settles between whole
        // limits.
        minValue_ = std::round(minValue_);
        maxValue_ = std::round(maxValue_);
    }
    Apply(value_, true);
}

float Slider::normalizedValue() const {
    float span = maxValue_ - minValue_;
    // The negated test also catches a NaN span; an infinite one would give no usable fraction.
    if (!(span > 0) || !std::isfinite(span)) return 0.0f;
    return Mathf::Clamp01((value_ - minValue_) / span);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    // With whole numbers on, the fraction may not read back the same: 0.37 of 0..10 is 3.7, stored
    // as 4, which reads as 0.4.
    Apply(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(t), true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.Get(); }
void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const { return handleRect_.Get(); }
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The other axis
    // spans the whole parent.
    if (RectTransform* fill = fillRect_.Get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        float& lo = horizontal ? mn.x : mn.y;
        float& hi = horizontal ? mx.x : mx.y;
        if (reversed)
            lo = 1 - n;
        else
            hi = n;
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        float at = reversed ? 1 - n : n;
        Vec2 mn = horizontal ? Vec2{at, 0} : Vec2{0, at};
        Vec2 mx = horizontal ? Vec2{at, 1} : Vec2{1, at};
        handle->SetAnchors(mn, mx);
    }
}

}  // namespace eng
