/*
 * Runs the on-screen keyboard reader on scripted input, from typed text to the registered word
 * targets. Text is taken off the keyboard, filtered to ASCII letters and digits, queued, and
 * handed on one character per frame to the targets in registration order. The tests also cover
 * what closing, dismissal and reopening do to the queue and the keyboard, and how the registry
 * copes with duplicates, destroyed objects and changes made during a hand-out. The reader needs
 * one frame to create its keyboard and to empty its registry, so the main fixture runs that frame
 * before it opens the keyboard or registers anything.
 */
#include "typing/PlayerKeyTypeControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TypingTargets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using eng::ScriptedInput;
using eng::TouchScreenKeyboard;
using game::PlayerKeyTypeControl;

class KeyboardReaderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        reader = PlayerKeyTypeControl::Instance();
        Frames(1);  // the reader's first frame creates the keyboard
        reader->KeyboardOpen();
    }
    // A target that notes its name in `finished` when its word is typed to the end.
    test::WorldTarget Target(const std::string& name, const std::string& word, bool registered = true) {
        auto t = test::MakeWorldTarget(name, word);
        // The name is captured by value, because the callback runs after this helper has returned.
        t.word->OnCompleteAction += [this, name] { finished.push_back(name); };
        if (registered) reader->AddCheckTarget(t.go);
        return t;
    }
    // Runs a single frame, so only one character goes out per call. Longer text needs further
    // frames before all of it has arrived.
    void Type(const std::string& text) {
        ScriptedInput::TypeText(text);
        Frames(1);
    }
    std::string KeyboardText() const { return reader->Keyboard()->text(); }

    PlayerKeyTypeControl* reader = nullptr;
    std::vector<std::string> finished;
};

TEST_F(KeyboardReaderTest, FirstFrameLeavesAHiddenKeyboardWithoutItsInputLine) {
    ASSERT_NE(reader->Keyboard(), nullptr);
    EXPECT_TRUE(TouchScreenKeyboard::hideInput());
    reader->KeyboardClose();
    EXPECT_FALSE(reader->Keyboard()->active());
    EXPECT_FALSE(reader->IsKeyboardOpen());
    reader->KeyboardOpen();
    EXPECT_TRUE(reader->Keyboard()->active());
    EXPECT_TRUE(reader->IsKeyboardOpen());
}

TEST_F(KeyboardReaderTest, OneLetterReachesEveryTargetInRegistrationOrderAndIsConsumed) {
    // Registered ahead of "first" on purpose: the order of the finished names can then only come
    // from registration.
    auto second = Target("second", "a");
    auto first = Target("first", "a");
    auto longer = Target("longer", "ab");
    Type("a");
    EXPECT_EQ(finished, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(first.word->IsComplete() && second.word->IsComplete());
    EXPECT_EQ(longer.word->CurrentInputCount(), 1);
    EXPECT_EQ(KeyboardText(), "");
}

TEST_F(KeyboardReaderTest, ABurstInOneFrameIsHandedOnOneCharacterPerFrameInOrder) {
    auto t = Target("t", "abcde");
    // The a goes out in this frame and b and c wait in the queue. The keyboard's own text is
    // emptied straight away.
    Type("abc");
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
    EXPECT_EQ(KeyboardText(), "");
    // Letters typed while the burst is still queued line up behind it.
    Type("de");
    // This frame delivered the b. Now c, d and e are waiting, which the three frames below use up.
    EXPECT_EQ(t.word->CurrentInputCount(), 2);
    Frames(3);
    EXPECT_EQ(t.word->CurrentInputCount(), 5);
    EXPECT_EQ(finished, (std::vector<std::string>{"t"}));
    EXPECT_TRUE(reader->Pending().empty());
}

TEST_F(KeyboardReaderTest, ClosingOrADismissalDropsWhatIsStillQueued) {
    auto t = Target("t", "abcdef");
    Type("abc");
    // Closing discards the waiting b and c, and opening again does not bring them back.
    reader->KeyboardClose();
    reader->KeyboardOpen();
    Frames(3);
    EXPECT_EQ(t.word->CurrentInputCount(), 1);

    // The target stands at one letter. The b goes out now, the c in the frame of the dismissal,
    // which makes three, and the d is lost.
    Type("bcd");
    ScriptedInput::DismissKeyboard();
    // The dismissal is seen after that frame's character has gone out; the rest goes with it.
    Frames(1);
    EXPECT_EQ(t.word->CurrentInputCount(), 3);
    EXPECT_TRUE(reader->Pending().empty());
    Frames(2);
    EXPECT_EQ(t.word->CurrentInputCount(), 3);
}

TEST_F(KeyboardReaderTest, DigitsAreAcceptedLikeLetters) {
    auto t = Target("t", "123");
    Type("12");
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
    // The 2 left over from the first call goes out in this frame, while the one typed here takes
    // its place in the queue.
    Type("2");
    EXPECT_EQ(t.word->CurrentInputCount(), 2);
}

TEST_F(KeyboardReaderTest, ARefusedCharacterIsDroppedAloneAndTheLettersAroundItAreKept) {
    // Punctuation, space, accented letters and other scripts are all refused.
    for (const std::string bad : {".", " ", "-", "\xC3\xA9" /* é */, "\xD0\xB6" /* ж */}) {
        auto t = Target("t" + bad, "abc");
        Type(bad);
        EXPECT_EQ(KeyboardText(), "") << bad;
        EXPECT_EQ(t.word->CurrentInputCount(), 0) << bad;
        Type("a");
        EXPECT_EQ(t.word->CurrentInputCount(), 1) << bad;
        // The refused character costs no frame: b goes out at once and c in the very next frame.
        // It is not offered to the target either, or the word begun with a would lose its perfect
        // flag.
        Type("b" + bad + "c");
        Frames(1);
        EXPECT_EQ(t.word->CurrentInputCount(), 3) << bad;
        EXPECT_TRUE(t.word->IsPerfect()) << bad;
        // Takes this round's target out, so that the next round starts with an empty registry.
        reader->RemoveCheckTarget(t.go);
    }
}

TEST_F(KeyboardReaderTest, ACharacterOfTwoUnitsIsRefusedAndClearedAtOnce) {
    auto t = Target("t", "ab");
    Type("\xF0\x9F\x98\x80");  // an emoji: one character, two 16-bit units
    EXPECT_EQ(KeyboardText(), "");
    Type("a");
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
}

// A plain test without the engine, since the check is a static function of its text. One
// unsuitable character is enough to refuse the whole string, and an empty string is refused too.
TEST(KeyboardReaderText, OnlyNonEmptyAsciiLettersAndDigitsPass) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {{"a", true},   {"Z", true},  {"0", true},      {"aZ09", true},
                          {"", false},   {" ", false}, {"a b", false},   {"a.", false},
                          {"_", false},  {"\t", false}, {"\xC3\xA9", false}, {"a\n", false}};
    for (const auto& c : cases) EXPECT_EQ(PlayerKeyTypeControl::IsOnlyAlphanumeric(c.text), c.accepted) << c.text;
}

TEST_F(KeyboardReaderTest, AClosedKeyboardIsNeitherReadNorReopened) {
    auto t = Target("t", "ab");
    reader->KeyboardClose();
    // Put directly on the keyboard. The text still being there two frames later shows that a
    // closed keyboard is not read.
    reader->Keyboard()->SetText("a");
    Frames(2);
    EXPECT_EQ(KeyboardText(), "a");
    EXPECT_EQ(t.word->CurrentInputCount(), 0);

    const int opens = TouchScreenKeyboard::openCount();
    // While closed, a dismissal must not lead to a reopening, so the number of opens stays the
    // same over three frames.
    ScriptedInput::DismissKeyboard();
    Frames(3);
    EXPECT_EQ(TouchScreenKeyboard::openCount(), opens);
    EXPECT_NE(reader->Keyboard()->status(), TouchScreenKeyboard::Status::Visible);
}

TEST_F(KeyboardReaderTest, ASystemDismissalReopensTheKeyboardOnTheNextFrame) {
    auto t = Target("t", "ab");
    // Kept for comparison: after a dismissal the reader makes a new keyboard and does not show the
    // old one again.
    auto before = reader->Keyboard();
    const int opens = TouchScreenKeyboard::openCount();
    ScriptedInput::DismissKeyboard(TouchScreenKeyboard::Status::LostFocus);
    Frames(1);
    // Exactly one more open, so the reader does not keep opening in a single dismissal.
    EXPECT_EQ(TouchScreenKeyboard::openCount(), opens + 1);
    EXPECT_NE(reader->Keyboard(), before);
    EXPECT_EQ(reader->Keyboard()->status(), TouchScreenKeyboard::Status::Visible);
    EXPECT_TRUE(reader->IsKeyboardOpen());
    Type("a");
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
}

TEST_F(KeyboardReaderTest, OpeningAfterADismissalWhileClosedBringsTypingBack) {
    auto t = Target("t", "ab");
    reader->KeyboardClose();
    // Nothing reacts to this while the keyboard is closed. The later open has to recover from it
    // and make typing work again.
    ScriptedInput::DismissKeyboard();
    Frames(2);
    reader->KeyboardOpen();
    Frames(1);
    EXPECT_EQ(reader->Keyboard()->status(), TouchScreenKeyboard::Status::Visible);
    Type("a");
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
}

TEST_F(KeyboardReaderTest, EveryOpenAndCloseIsAnnounced) {
    int calls = 0;
    reader->ChangeDispCollback += [&] { ++calls; };
    reader->KeyboardOpen();
    reader->KeyboardOpen();
    reader->KeyboardClose();
    // Two opens and one close. The second open changes nothing but is announced all the same.
    EXPECT_EQ(calls, 3);
    // Opens are not counted: one close undoes them all.
    EXPECT_FALSE(reader->IsKeyboardOpen());
}

TEST_F(KeyboardReaderTest, RegisteringTwiceDeliversTwiceAndRemovalTakesOneEntry) {
    auto t = Target("t", "aaa");
    // Two entries for one object, so a single a advances "aaa" by two letters. After one removal
    // the next a adds just one.
    reader->AddCheckTarget(t.go);
    Type("a");
    EXPECT_EQ(t.word->CurrentInputCount(), 2);
    reader->RemoveCheckTarget(t.go);
    Type("a");
    EXPECT_EQ(t.word->CurrentInputCount(), 3);

    auto stranger = Target("stranger", "abc", /*registered=*/false);
    // Removing an object that was never registered is harmless: the one entry left for the first
    // target stays.
    reader->RemoveCheckTarget(stranger.go);
    EXPECT_EQ(reader->CheckTargets().size(), 1u);
}

TEST_F(KeyboardReaderTest, ChangesToTheRegistryDuringAHandOutWaitForTheNextCharacter) {
    auto first = Target("first", "a");
    auto second = Target("second", "ab");
    auto third = Target("third", "ab", /*registered=*/false);
    // The one-letter word completes on the first character, so these changes arrive while that
    // character is still being handed out.
    first.word->OnCompleteAction += [&] {
        reader->RemoveCheckTarget(first.go);
        reader->RemoveCheckTarget(second.go);
        reader->AddCheckTarget(third.go);
    };
    Type("a");
    // Still served, although its removal was requested before its turn came. The newly added third
    // target gets nothing until the next character.
    EXPECT_EQ(second.word->CurrentInputCount(), 1);
    EXPECT_EQ(third.word->CurrentInputCount(), 0);
    Type("a");
    EXPECT_EQ(second.word->CurrentInputCount(), 1);
    EXPECT_EQ(third.word->CurrentInputCount(), 1);
}

// Changes made during a hand-out apply in the order they were made once it is over: an object
// added and removed again in one hand-out is not left registered, and one removed and added
// again stays once.
TEST_F(KeyboardReaderTest, ChangesDuringAHandOutApplyInTheirOrderAfterIt) {
    auto first = Target("first", "a");
    auto kept = Target("kept", "ab");
    auto passing = Target("passing", "ab", /*registered=*/false);
    first.word->OnCompleteAction += [&] {
        // The order matters: with the removals applied before the additions, "passing" would be
        // left registered. Applied in turn, it is gone and "kept" is there once.
        reader->AddCheckTarget(passing.go);
        reader->RemoveCheckTarget(passing.go);
        reader->RemoveCheckTarget(kept.go);
        reader->AddCheckTarget(kept.go);
        EXPECT_EQ(reader->CheckTargets().size(), 2u);  // the registry as the hand-out began
    };
    Type("a");
    ASSERT_EQ(reader->CheckTargets().size(), 2u);
    EXPECT_EQ(reader->CheckTargets()[0].Get(), first.go);
    // Removed and added again, so it now stands at the end, behind the first target.
    EXPECT_EQ(reader->CheckTargets()[1].Get(), kept.go);
    Type("b");
    EXPECT_EQ(kept.word->CurrentInputCount(), 2);
    EXPECT_EQ(passing.word->CurrentInputCount(), 0);
}

// The registry finds a target's word state when it registers; an object that gets its word
// state only afterwards is still offered characters.
TEST_F(KeyboardReaderTest, AWordStateAddedAfterRegistrationStillTakesCharacters) {
    auto* late = eng::GameObject::Create("late");
    reader->AddCheckTarget(late);
    // Sent while the object has no word state. Finding none here must not be remembered, or the b
    // below would not arrive.
    Type("a");
    auto* word = late->AddComponent<game::InputWordControl>();
    word->SetWord("ba");
    Frames(1);
    Type("b");
    EXPECT_EQ(word->CurrentInputCount(), 1);
}

TEST_F(KeyboardReaderTest, DestroyedTargetsAndObjectsWithoutAWordAreSkipped) {
    auto gone = Target("gone", "ab");
    auto* plain = eng::GameObject::Create("plain");
    reader->AddCheckTarget(plain);
    // A null registration takes up an entry like any other; it is merely passed over during the
    // hand-out.
    reader->AddCheckTarget(nullptr);
    auto alive = Target("alive", "ab");
    eng::Destroy(gone.go);
    Frames(1);
    Type("a");
    EXPECT_EQ(alive.word->CurrentInputCount(), 1);
    // Registrations stay until they are removed.
    EXPECT_EQ(reader->CheckTargets().size(), 4u);
    // Null is accepted for removal as well and takes out one entry, not every empty one.
    reader->RemoveCheckTarget(nullptr);
    EXPECT_EQ(reader->CheckTargets().size(), 3u);
}

TEST_F(KeyboardReaderTest, RemovalTakesTheLiveObjectEvenWhenAFreedOneHadItsAddress) {
    // The allocator tends to hand a freed object's memory to the next object of its size.
    auto* old = eng::GameObject::Create("old");
    reader->AddCheckTarget(old);
    eng::Destroy(old);
    // The frame lets the destruction take effect before the next object is created, which may then
    // get the same memory.
    Frames(1);
    auto* fresh = eng::GameObject::Create("fresh");
    reader->AddCheckTarget(fresh);
    // The stale entry comes first in the list. A comparison by address alone could remove that one
    // and leave the live object registered.
    reader->RemoveCheckTarget(fresh);
    ASSERT_EQ(reader->CheckTargets().size(), 1u);
    EXPECT_FALSE(reader->CheckTargets()[0]) << "the stale entry should be the one left";
}

// Runs no frame during set-up, so these tests meet the reader before it has a keyboard.
class KeyboardReaderBeforeFirstFrameTest : public test::EngineFixture {};

TEST_F(KeyboardReaderBeforeFirstFrameTest, OpenAndCloseDoNothingUntilTheKeyboardExists) {
    auto* reader = PlayerKeyTypeControl::Instance();
    int calls = 0;
    reader->ChangeDispCollback += [&] { ++calls; };
    reader->KeyboardOpen();
    reader->KeyboardClose();
    // Neither call reached the subscriber, since there was no keyboard to open or close.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(reader->IsKeyboardOpen());
    EXPECT_EQ(reader->Keyboard(), nullptr);
    Frames(1);
    // The first frame closes the new keyboard, which is announced.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(reader->IsKeyboardOpen());
}

TEST_F(KeyboardReaderBeforeFirstFrameTest, TheFirstFrameEmptiesTheRegistry) {
    auto* reader = PlayerKeyTypeControl::Instance();
    auto t = test::MakeWorldTarget("early", "ab");
    // An entry made this early does not last: it is cleared in the first frame, so targets have to
    // register after that.
    reader->AddCheckTarget(t.go);
    Frames(1);
    EXPECT_TRUE(reader->CheckTargets().empty());
}

TEST_F(KeyboardReaderBeforeFirstFrameTest, HeightIsTheScreenLeftBelowTheMainCamera) {
    auto* reader = PlayerKeyTypeControl::Instance();
    EXPECT_EQ(reader->Height(), 0.0f);  // no camera at all
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // The view starts at 0.2 of the screen height and fills the remaining 0.8, which leaves the
    // bottom fifth free. The check below allows a difference of one pixel.
    cam->AddComponent<eng::Camera>()->rect = eng::Rect{0, 0.2f, 1, 0.8f};
    EXPECT_NEAR(reader->Height(), eng::Input::screenHeight() * 0.2f, 1.0f);
}

}  // namespace
