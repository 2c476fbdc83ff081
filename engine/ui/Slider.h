// A gauge between a minimum and a maximum: its value is kept inside the range and its fill
// rectangle spans the filled fraction of the slider (the game's experience and health bars).
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Called with the new value whenever it changes through SetValue and friends.
    Action<float> onValueChanged;

    float minValue() const { return minValue_; }
    // Sets the minimum and re-clamps the value.
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    // Sets the maximum and re-clamps the value.
    void SetMaxValue(float v);
    float value() const { return value_; }
    // Sets the value, clamped into [minValue, maxValue] (at minValue when the range is empty
    // or inverted, or when v is NaN); notifies onValueChanged when it changed.
    void SetValue(float v);
    // Same without notifying.
    void SetValueWithoutNotify(float v);
    // Where the value sits in the range, 0..1; 0 when maxValue <= minValue.
    float normalizedValue() const;
    // Sets the value at a fraction of the range (clamped to 0..1).
    void SetNormalizedValue(float t);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Rounds values to whole numbers.
    void SetWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    // The rectangle stretched over the filled part (its anchors are driven).
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    // An optional knob placed at the value (its anchors are driven).
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Apply(float v, bool notify);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace eng
