/*
 * Checks a slider's value rules and the fill rectangle it drives. A table sets minimum, maximum
 * and value in turn and reads back the clamped and normalised results, including ranges with no
 * usable span. The fixture tests attach a fill to a 300-wide gauge and follow value changes
 * through to the fill's anchors and to the change event.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

#include "UIFixture.h"

namespace {
using eng::Slider;

struct ValueCase {
    const char* name;
    float min, max, set;
    float value, normalized;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Where the maximum isn't above the minimum, the value rests at the minimum and the normalised
// value is 0, which avoids dividing by a zero or negative span. Setting 7 in the range 10 to 5
// thus gives 10. Not-a-number also lands on the minimum.
const ValueCase kValueCases[] = {
    {"inside", 0, 100, 25, 25, 0.25f},
    {"above max", 0, 100, 150, 100, 1},
    {"below min (health under zero)", 0, 100, -20, 0, 0},
    {"offset range", 10, 20, 15, 15, 0.5f},
    {"empty range", 0, 0, 5, 0, 0},
    {"inverted range", 10, 5, 7, 10, 0},
    {"not a number", 0, 100, kNaN, 0, 0},
};

class SliderValueTable : public test::UIFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SliderValueTable, ValueIsClampedAndNormalisedWithoutDividingByZero) {
    const ValueCase& c = GetParam();
    Slider* s = MakeRect(nullptr, "Gauge", {0, 0}, {300, 40})->gameObject()->AddComponent<Slider>();
    s->SetMinValue(c.min);
    s->SetMaxValue(c.max);
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.value) << c.name;
    EXPECT_FLOAT_EQ(s->normalizedValue(), c.normalized) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderValueTable, ::testing::ValuesIn(kValueCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

class SliderTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        eng::RectTransform* root = MakeRect(nullptr, "Gauge", {0, 0}, {300, 40});
        slider = root->gameObject()->AddComponent<Slider>();
        // The fill has no size of its own, so its width comes entirely from the anchors the slider
        // sets.
        fill = MakeRect(root, "Fill", {0, 0}, {0, 0});
        slider->SetFillRect(fill);
    }
    Slider* slider = nullptr;
    eng::RectTransform* fill = nullptr;
};

TEST_F(SliderTest, FillSpansTheFilledFraction) {
    slider->SetMaxValue(200);
    slider->SetValue(50);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // A value of 50 out of 200 is a quarter, and a quarter of the 300-wide gauge is 75.
    EXPECT_NEAR(fill->rect().width, 75.0f, 1e-3f);
    // Reversing the direction keeps the quarter but measures it from the right, so the anchors run
    // from 0.75 to 1.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, LoweringTheMaximumReclampsTheValue) {
    slider->SetMaxValue(100);
    slider->SetValue(80);
    slider->SetMaxValue(50);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    // A full gauge when the requirement is reached, and still full past it.
    slider->SetValue(50);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    slider->SetMaxValue(0);
    // With the maximum at 0 the range is empty, and the fill must collapse instead of staying
    // full.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.0f);
}

TEST_F(SliderTest, ValueChangesAreReportedOnlyWhenTheValueMoves) {
    int calls = 0;
    float last = -1;
    slider->onValueChanged += [&](float v) {
        ++calls;
        last = v;
    };
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValueWithoutNotify(6);
    // One call in all: raising the maximum leaves the value at 0, the repeated 4 changes nothing,
    // and the move to 6 is silent.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(last, 4);
    // A normalised 2 is clamped to 1 and so lands on the maximum. The value moves from the silent
    // 6 to 10, which is reported.
    slider->SetNormalizedValue(2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(calls, 2);
}

TEST_F(SliderTest, WholeNumbersRoundTheValue) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

}  // namespace
