/*
 * Checks the reported height of the on-screen keyboard against heights set by hand, and the reader
 * that turns scripted key presses into text. That reader takes at most one letter per frame and
 * ignores other keys.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/SoftwareKeyboardHeight.h"
#include "support/EngineFixture.h"
#include "typing/SoftwareKeyboardArea.h"
#include "typing/VirtualScreenKeyboard.h"

namespace {

using game::SoftwareKeyboardArea;

class KeyboardAreaTest : public test::EngineFixture {};

TEST_F(KeyboardAreaTest, HeightIsTheCoveredPartWithTheInputLineOnlyWhenAsked) {
    EXPECT_EQ(SoftwareKeyboardArea::GetHeight(), 0);
    EXPECT_EQ(SoftwareKeyboardArea::GetHeight(true), 0);
    platform::SoftwareKeyboardHeight::SetHeightForTests(620, 90);
    EXPECT_EQ(SoftwareKeyboardArea::GetHeight(), 620);
    EXPECT_EQ(SoftwareKeyboardArea::GetHeight(false), 620);
    // The covered 620 plus the input line's 90.
    EXPECT_EQ(SoftwareKeyboardArea::GetHeight(true), 710);
}

class HardwareKeyReaderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        reader = eng::GameObject::Create("keys")->AddComponent<game::VirtualScreenKeyboard>();
        // Text from before the first frame, which that frame has to clear.
        reader->text = "preset";
        Frames(1);
    }
    game::VirtualScreenKeyboard* reader = nullptr;
};

TEST_F(HardwareKeyReaderTest, StartsEmptyAndTakesOneLetterPerFrame) {
    EXPECT_EQ(reader->text, "");
    // S is pressed first, but A comes first in the keyboard's rows.
    eng::ScriptedInput::PressKey(static_cast<eng::KeyCode>('s'));
    eng::ScriptedInput::PressKey(eng::KeyCode::A);
    Frames(1);
    // The S of the same frame is dropped, not queued: the next press of A gives "aa" and not "as".
    EXPECT_EQ(reader->text, "a");
    eng::ScriptedInput::PressKey(eng::KeyCode::A);
    Frames(1);
    EXPECT_EQ(reader->text, "aa");
}

TEST_F(HardwareKeyReaderTest, IgnoresEverythingButLetters) {
    for (char key : {'1', '0', ' ', '.', '-'}) {
        eng::ScriptedInput::PressKey(static_cast<eng::KeyCode>(key));
        Frames(1);
    }
    eng::ScriptedInput::PressKey(eng::KeyCode::Return);
    Frames(1);
    EXPECT_EQ(reader->text, "");
    // A letter after all the ignored keys shows that none of them stopped the reader.
    eng::ScriptedInput::PressKey(static_cast<eng::KeyCode>('m'));
    Frames(1);
    EXPECT_EQ(reader->text, "m");
}

}  // namespace
