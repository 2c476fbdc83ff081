/*
 * Checks the reported keyboard height, first with no keyboard and then with sizes set through
 * SetHeightForTests. That pretend state is static and outlives the call that set it, so the tests
 * also cover the two ways of dropping it: a world reset and Clear().
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "platform/SoftwareKeyboardHeight.h"
#include "support/EngineFixture.h"

namespace {

using platform::SoftwareKeyboardHeight;
using SoftwareKeyboardHeightTest = test::EngineFixture;

TEST_F(SoftwareKeyboardHeightTest, DesktopHasNoKeyboardCoveringTheScreen) {
    EXPECT_EQ(SoftwareKeyboardHeight::Height(), 0);
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), 0);
    EXPECT_EQ(SoftwareKeyboardHeight::KeyboardPixels(), 0);
    EXPECT_EQ(SoftwareKeyboardHeight::InputLinePixels(), 0);
}

struct HeightCase {
    int keyboard, inputLine;
    int without, with;  // Height(false), Height(true)
};

class SoftwareKeyboardHeightCases : public test::EngineFixture, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(SoftwareKeyboardHeightCases, PretendKeyboardAddsItsInputLineOnlyWhenAsked) {
    const auto& c = GetParam();
    SoftwareKeyboardHeight::SetHeightForTests(c.keyboard, c.inputLine);
    EXPECT_EQ(SoftwareKeyboardHeight::Height(), c.without);
    EXPECT_EQ(SoftwareKeyboardHeight::Height(false), c.without);
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), c.with);
}

// With 840 and 120 the plain height stays 840 and the full one is 840 + 120 = 960. The input line
// counts even when the keyboard is 0, and negative sizes come out as 0.
INSTANTIATE_TEST_SUITE_P(Sizes, SoftwareKeyboardHeightCases,
                         ::testing::Values(HeightCase{840, 0, 840, 840}, HeightCase{840, 120, 840, 960},
                                           HeightCase{0, 120, 0, 120}, HeightCase{-5, -1, 0, 0}));

TEST_F(SoftwareKeyboardHeightTest, PretendKeyboardLastsUntilTheWorldIsReset) {
    SoftwareKeyboardHeight::SetHeightForTests(700, 100);
    Frames(3);
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), 800);
    eng::World::Get().Reset();
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), 0);
    // Set again after a reset, it still takes.
    SoftwareKeyboardHeight::SetHeightForTests(300);
    // With the second argument left out, the input line adds nothing: 300 + 0 = 300.
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), 300);
    SoftwareKeyboardHeight::Clear();
    EXPECT_EQ(SoftwareKeyboardHeight::Height(true), 0);
}

}  // namespace
