/*
 * Feeds characters to word targets one at a time, steps frames, and checks how progress,
 * completion, the perfect flag and the display follow. SetChara changes the typing state at once,
 * while the shown text catches up on a later frame, so the tests run a frame before they look at
 * it. Drawn words go through a longer cycle: Setup, a frame's wait, typing, completion, fade-out
 * and, with re-entry on, the next set-up. The later fixtures build on the first and add a word
 * list, with the mask tests using a single long word so that widths and visible letters are known.
 */
#include "typing/InputWordControl.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TypingTargets.h"
#include "WordListDir.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "typing/WordManager.h"

namespace {

using game::InputWordControl;

// Each typed letter gets a colour tag of its own; neighbouring letters are not merged into one. A
// fully typed "cat" is therefore three tagged pieces in a row.
std::string Black(const std::string& letter) { return "<color=\"black\">" + letter + "</color>"; }

class WordStateTest : public test::EngineFixture {
protected:
    // Offers a string's characters one by one to every target, as the keyboard reader would.
    void Offer(const std::string& chars, std::vector<InputWordControl*> targets) {
        // Every target sees one character before any of them sees the next.
        for (char c : chars)
            for (auto* t : targets) t->SetChara(static_cast<char16_t>(c));
    }
};

TEST_F(WordStateTest, WordsThatShareAPrefixAdvanceTogetherUntilOneIsDone) {
    auto cat = test::MakeWorldTarget("cat", "cat");
    auto cow = test::MakeWorldTarget("cow", "cow");
    int catDone = 0, cowDone = 0;
    cat.word->OnCompleteAction += [&] { ++catDone; };
    cow.word->OnCompleteAction += [&] { ++cowDone; };
    Frames(1);

    Offer("c", {cat.word, cow.word});
    EXPECT_EQ(cat.word->CurrentInputCount(), 1);
    EXPECT_EQ(cow.word->CurrentInputCount(), 1);
    // The second letter of "cat" matches, but "cow" expects an o. It stays at one letter and loses
    // its perfect flag; the t that follows misses it as well.
    Offer("a", {cat.word, cow.word});
    EXPECT_TRUE(cat.word->IsPerfect());
    EXPECT_FALSE(cow.word->IsPerfect());
    Offer("t", {cat.word, cow.word});
    EXPECT_EQ(catDone, 1);
    EXPECT_TRUE(cat.word->IsComplete());
    EXPECT_EQ(cat.word->LastWord(), "cat");
    EXPECT_TRUE(cat.word->IsPerfect());
    EXPECT_EQ(cowDone, 0);
    EXPECT_EQ(cow.word->CurrentInputCount(), 1);

    Frames(1);
    EXPECT_EQ(cow.text->text, Black("c") + "ow");
    EXPECT_EQ(cat.text->text, Black("c") + Black("a") + Black("t"));
}

TEST_F(WordStateTest, ATargetNotYetBegunStaysPerfect) {
    auto t = test::MakeWorldTarget("t", "dog");
    Frames(1);
    // No d occurs in this text, so "dog" is never begun and none of the misses counts against it.
    Offer("xyzcatxx", {t.word});
    EXPECT_TRUE(t.word->IsPerfect());
    EXPECT_EQ(t.word->CurrentInputCount(), 0);
}

TEST_F(WordStateTest, AMistakeMidWordKeepsProgressButCostsThePerfectFlag) {
    auto t = test::MakeWorldTarget("t", "horse");
    Frames(1);
    EXPECT_TRUE(t.word->SetChara(u'h'));
    // A miss returns false and leaves the position alone, so the o of "horse" is still the next
    // letter expected.
    EXPECT_FALSE(t.word->SetChara(u'x'));
    EXPECT_EQ(t.word->CurrentInputCount(), 1);
    EXPECT_FALSE(t.word->IsPerfect());
    Offer("orse", {t.word});
    EXPECT_TRUE(t.word->IsComplete());
    EXPECT_FALSE(t.word->IsPerfect());
}

TEST_F(WordStateTest, MatchingIsCaseSensitive) {
    auto t = test::MakeWorldTarget("t", "Cat");
    Frames(1);
    EXPECT_FALSE(t.word->SetChara(u'c'));
    EXPECT_TRUE(t.word->SetChara(u'C'));
    // The miss does not move the position either, so the lower-case a that follows is accepted.
    EXPECT_FALSE(t.word->SetChara(u'A'));
    EXPECT_TRUE(t.word->SetChara(u'a'));
}

TEST_F(WordStateTest, CharactersBeforeTheFirstWordAreIgnored) {
    auto t = test::MakeWorldTarget("t");
    Frames(1);
    EXPECT_FALSE(t.word->SetChara(u'a'));
    EXPECT_FALSE(t.word->HasWord());
    EXPECT_TRUE(t.word->IsPerfect());
}

TEST_F(WordStateTest, ACompletedTargetWithoutReEntryIgnoresEverythingForGood) {
    auto t = test::MakeWorldTarget("t", "owl");
    int setups = 0, done = 0;
    t.word->OnSetupAction += [&] { ++setups; };
    t.word->OnCompleteAction += [&] { ++done; };
    Frames(1);
    Offer("owl", {t.word});
    // Three seconds is well past the point at which a target with re-entry would have left the
    // completed state.
    Seconds(3);
    for (char c : std::string("owlowl")) EXPECT_FALSE(t.word->SetChara(static_cast<char16_t>(c)));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(t.word->IsComplete());
}

TEST_F(WordStateTest, TheDisplayIsRebuiltOnlyWhenTheTypedCountChanged) {
    auto t = test::MakeWorldTarget("t", "frog");
    Frames(1);
    Offer("f", {t.word});
    Frames(1);
    EXPECT_EQ(t.text->text, Black("f") + "rog");
    // A marker written over the display: as long as it survives, the text has not been rebuilt.
    // Only the r, which takes the count from 1 to 2, makes it disappear.
    t.text->text = "untouched";
    Frames(3);
    EXPECT_EQ(t.text->text, "untouched");
    Offer("x", {t.word});  // a miss changes no count
    Frames(1);
    EXPECT_EQ(t.text->text, "untouched");
    Offer("r", {t.word});
    Frames(1);
    EXPECT_EQ(t.text->text, Black("f") + Black("r") + "og");
}

TEST_F(WordStateTest, AnErrorInACompletionSubscriberIsCaughtLoggedAndIgnored) {
    auto t = test::MakeWorldTarget("t", "elk");
    t.word->OnCompleteAction += [] { throw std::runtime_error("subscriber failed"); };
    Frames(1);
    // The counter is compared with its value before the error, so breaks counted earlier do not
    // matter.
    const int breaks = eng::logging::DebugBreakCount();
    Offer("el", {t.word});
    // The letter matches, yet the result is false because the subscriber threw. The count had
    // already reached 3 and the word still ends up complete.
    EXPECT_FALSE(t.word->SetChara(u'k'));
    EXPECT_TRUE(eng::logging::CapturedContains("current : 3 / max : 3", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("chara : k", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logging::CapturedContains("subscriber failed", eng::LogLevel::Error));
    EXPECT_EQ(eng::logging::DebugBreakCount(), breaks + 1);
    EXPECT_TRUE(t.word->IsComplete());
}

TEST_F(WordStateTest, AMissingDisplayIsLoggedAndTheWordStillCompletes) {
    auto* go = eng::GameObject::Create("bare");
    // The component sits alone on its object, with none of the display parts that the test helpers
    // supply.
    auto* word = go->AddComponent<InputWordControl>();
    int done = 0;
    word->OnCompleteAction += [&] { ++done; };
    Frames(1);
    word->SetWord("yak");
    Offer("yak", {word});
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(eng::logging::CapturedContains("no word display", eng::LogLevel::Error));
}

// ---- words drawn from the list ----------------------------------------------------------------------

class DrawnWordTest : public WordStateTest {
protected:
    // The list holds words of 3, 5 and 8 letters and none of 4, 6 or 7. As a member it exists
    // before SetUp runs, so the list is in place when the engine fixture starts.
    test::WordListDir words{std::string("owl,bee,horse,abcdefgh")};
};

TEST_F(DrawnWordTest, TheWordIsDrawnOneFrameAfterSetupAtTheTargetsLevel) {
    auto t = test::MakeWorldTarget("t");
    int setups = 0;
    t.word->OnSetupAction += [&] {
        ++setups;
        // The set-up callback runs before the new word is shown.
        EXPECT_FALSE(t.word->HasWord());
    };
    // Setup only starts the process. The word is still missing when it returns and appears with
    // the next frame.
    t.word->Setup();
    EXPECT_FALSE(t.word->HasWord());
    Frames(1);
    ASSERT_TRUE(t.word->HasWord());
    EXPECT_EQ(setups, 1);
    // At this level the draw can give "owl" or "bee", so the test checks the length and not the
    // word.
    EXPECT_EQ(t.word->Word().size(), 3u);  // word level 0
    EXPECT_EQ(t.text->text, t.word->Word());
}

TEST_F(DrawnWordTest, AFailedDrawLeavesTheTargetWithoutAWordAndPlayGoesOn) {
    auto t = test::MakeWorldTarget("t");
    t.word->SetWordLevel(4);  // lengths 3 to 7: six- and seven-letter draws find nothing
    int setups = 0;
    t.word->OnSetupAction += [&] { ++setups; };
    auto scripted = std::make_unique<eng::ScriptedRandom>();
    scripted->ints = {4};  // letter level 4: six letters
    // The scripted source has to be in place before Setup, so that the draw takes the prepared
    // number.
    eng::Random::SetSource(std::move(scripted));
    t.word->Setup();
    // One frame more than a successful draw needs, so that a word which is merely late would show
    // up.
    Frames(2);
    EXPECT_FALSE(t.word->HasWord());
    EXPECT_EQ(setups, 0);
    // This would be the first letter of "owl", but without a word there is nothing to match.
    EXPECT_FALSE(t.word->SetChara(u'o'));
    // Said once, when the list was loaded.
    EXPECT_TRUE(eng::logging::CapturedContains("text/english_wordlist.txt: no word of 4, 6, 7 letters", eng::LogLevel::Error));
}

TEST_F(DrawnWordTest, ReEntryShowsTheNextWordOneFrameAfterTheFadeOut) {
    auto t = test::MakeWorldTarget("t");
    t.word->useReEntryFlag = true;
    int setups = 0, done = 0;
    t.word->OnSetupAction += [&] { ++setups; };
    t.word->OnCompleteAction += [&] { ++done; };
    t.word->Setup();
    Frames(1);
    ASSERT_TRUE(t.word->HasWord());
    // Kept as a copy, because the target's own word changes during the test.
    const std::string first = t.word->Word();
    // A slip after the first letter: the flag stays cleared across words.
    t.word->SetChara(static_cast<char16_t>(first[0]));
    // No word in the list contains this character, so it is a certain miss whatever was drawn.
    t.word->SetChara(u'#');
    Offer(first.substr(1), {t.word});
    ASSERT_EQ(done, 1);
    const float completedAt = eng::Time::time();

    // The fade-out's action comes 1.0 s later; the new word one frame after that.
    while (t.word->IsComplete() && eng::Time::time() < completedAt + 2.0f) Frames(1);
    // The loop above gives up after two seconds, so a target stuck in the completed state fails
    // here and does not hang the test. The tolerance is one and a half frames at 60 per second, or
    // 0.025 s.
    EXPECT_NEAR(eng::Time::time() - completedAt, 1.0f, 1.5f / 60.0f);
    // The state in between: the old word is cleared and no longer complete, but the next set-up
    // has not been announced yet.
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(t.word->CurrentInputCount(), 0);
    Frames(1);
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(t.word->Word().size(), 3u);
    EXPECT_FALSE(t.word->IsComplete());
    EXPECT_FALSE(t.word->IsPerfect());
    // Scale and opacity must be back at 1, or the new word would appear in the faded state of the
    // old one.
    EXPECT_EQ(t.display->transform()->localScale().x, 1.0f);
    EXPECT_EQ(t.text->color.a, 1.0f);
    Offer(t.word->Word(), {t.word});
    EXPECT_EQ(done, 2);
    EXPECT_EQ(t.word->LastWord(), t.word->Word());
}

TEST_F(DrawnWordTest, CharactersBetweenAFinishedWordAndTheNextOneAreIgnored) {
    auto t = test::MakeWorldTarget("t");
    t.word->useReEntryFlag = true;
    t.word->Setup();
    Frames(1);
    const std::string first = t.word->Word();
    Offer(first, {t.word});
    ASSERT_TRUE(t.word->IsPerfect());
    while (t.word->IsComplete()) Frames(1);
    // The fade-out has ended and the next word comes one frame later: neither the old word's
    // first letter nor a slip counts.
    EXPECT_FALSE(t.word->SetChara(static_cast<char16_t>(first[0])));
    // The flag survives this slip because no word is being offered. Once the new word is shown,
    // the same slip would clear it.
    EXPECT_FALSE(t.word->SetChara(u'#'));
    EXPECT_EQ(t.word->CurrentInputCount(), 0);
    EXPECT_TRUE(t.word->IsPerfect());
    Frames(1);
    EXPECT_EQ(t.word->CurrentInputCount(), 0);
    EXPECT_TRUE(t.word->SetChara(static_cast<char16_t>(t.word->Word()[0])));
}

TEST_F(DrawnWordTest, AfterReEntryAWrongFirstCharacterClearsTheFlagAtOnce) {
    auto t = test::MakeWorldTarget("t");
    t.word->useReEntryFlag = true;
    t.word->Setup();
    Frames(1);
    Offer(t.word->Word(), {t.word});
    EXPECT_TRUE(t.word->IsPerfect());
    // Long enough for the fade-out's one second and the frame after it, so the second word is on
    // show.
    Seconds(1.2);
    ASSERT_FALSE(t.word->IsComplete());
    // On a target's first word a wrong opening character costs nothing. After a re-entry it does,
    // even though no letter of the new word has been typed.
    t.word->SetChara(u'#');
    EXPECT_FALSE(t.word->IsPerfect());
}

TEST_F(DrawnWordTest, AHiddenWordCanStillBeTypedButGetsNoFadeOutOrNextWord) {
    auto t = test::MakeWorldTarget("t");
    t.word->useReEntryFlag = true;
    int setups = 0, done = 0;
    t.word->OnSetupAction += [&] { ++setups; };
    t.word->OnCompleteAction += [&] { ++done; };
    t.word->Setup();
    Frames(1);
    // This switches off the display object, while the word state goes on taking characters.
    t.word->SetActive(false);
    EXPECT_FALSE(t.displayObject->activeSelf());
    Offer(t.word->Word(), {t.word});
    EXPECT_EQ(done, 1);
    Seconds(3);
    // Only the first set-up is counted. Without a fade-out nothing triggers the re-entry, so the
    // target stays complete although the flag is set.
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(t.word->IsComplete());
}

// ---- the mask ---------------------------------------------------------------------------------------

class MaskTest : public WordStateTest {
protected:
    // With a single word in the list, a successful draw can only give this one.
    test::WordListDir words{std::string("abcdefgh")};
    // Measures with a fresh text component that takes over the font size of the one compared with,
    // since the width depends on it.
    float WidthOf(const std::string& text, eng::Text* like) {
        auto* go = eng::RectTransform::Create("measure")->gameObject();
        auto* t = go->AddComponent<eng::Text>();
        t->fontSize = like->fontSize;
        t->text = text;
        return t->preferredWidth();
    }
};

TEST_F(MaskTest, OnlyTheTypedLettersAndTheNextTwoCanBeRead) {
    auto t = test::MakeMaskTarget("m");
    t.word->SetWordLevel(6);
    t.word->Setup();
    Frames(1);
    ASSERT_EQ(t.word->Word(), "abcdefgh");
    const float whole = WidthOf("abcdefgh", t.wordTextGUI);
    ASSERT_GT(whole, 0.0f);
    EXPECT_EQ(t.openWordText->text, "ab");
    // The cover takes the share of the width that is not open. If the whole word were 80 wide and
    // "ab" 20, the fill would be 60/80 = 0.75.
    EXPECT_NEAR(t.wordCover->fillAmount(), (whole - WidthOf("ab", t.openWordText)) / whole, 1e-4f);
    EXPECT_NEAR(t.wordCover->rectTransform()->rect().width, whole, 1e-3f);
    // The cover hides the far end of the word.
    EXPECT_EQ(t.wordCover->type, eng::Image::Type::Filled);
    EXPECT_EQ(t.wordCover->fillMethod, eng::Image::FillMethod::Horizontal);
    EXPECT_EQ(t.wordCover->fillOrigin, static_cast<int>(eng::Image::OriginHorizontal::Right));

    Offer("abc", {t.word});
    Frames(1);
    // Three typed letters plus the two ahead make five.
    EXPECT_EQ(t.openWordText->text, "abcde");
    EXPECT_EQ(t.wordTextGUI->text, Black("a") + Black("b") + Black("c") + "defgh");
    EXPECT_NEAR(t.wordCover->fillAmount(), (whole - WidthOf("abcde", t.openWordText)) / whole, 1e-4f);

    Offer("defgh", {t.word});
    Frames(1);
    EXPECT_TRUE(t.word->IsComplete());
    // Eight typed plus two would be ten; the open part stops at the end of the word.
    EXPECT_EQ(t.openWordText->text, "abcdefgh");
    EXPECT_NEAR(t.wordCover->fillAmount(), 0.0f, 1e-4f);
}

TEST_F(MaskTest, TheCanvasDisplayFadesOutAndRunsTheReEntry) {
    auto t = test::MakeMaskTarget("m");
    t.word->SetWordLevel(6);
    t.word->useReEntryFlag = true;
    int setups = 0;
    t.word->OnSetupAction += [&] { ++setups; };
    t.word->Setup();
    Frames(1);
    Offer("abcdefgh", {t.word});
    // At 0.75 s the text has faded out completely, and by 1.25 s the next word is set up and
    // opaque again.
    Seconds(0.75);
    EXPECT_NEAR(t.wordTextGUI->color.a, 0.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(t.wordTextGUI->color.a, 1.0f);
    EXPECT_EQ(t.openWordText->text, "ab");
}

}  // namespace
