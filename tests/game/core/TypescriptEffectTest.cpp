// The typewriter reveal: one character per wait, endAction after one more wait than characters.
// Frames of 1/64 s make a 0.125 s wait exactly eight frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TypescriptEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using game::TypescriptEffect;

class TypescriptEffectTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 64.0));
        obj = eng::GameObject::CreateWith<eng::RectTransform>("Caption");
        // Inactive before the effect is added, so the reveal does not start during SetUp; each
        // test sets its text and then activates the object.
        obj->SetActive(false);
        text = obj->AddComponent<eng::Text>();
        effect = obj->AddComponent<TypescriptEffect>();
        effect->_typescriptWaitingTime = 0.125f;
        effect->endAction += [this] { ++ends; };
    }

    eng::GameObject* obj = nullptr;
    eng::Text* text = nullptr;
    TypescriptEffect* effect = nullptr;
    int ends = 0;
};

struct Change {
    int frame;
    std::string text;
};

// The first character appears on activation, before any frame. The others follow at frames 8 and
// 16, the third wait ends at 24 with nothing left to show, and the fourth ends at 32 with
// endAction.
TEST_F(TypescriptEffectTest, RevealsOneCharacterPerWaitThenEnds) {
    effect->_text = "abc";
    obj->SetActive(true);
    EXPECT_EQ(text->text, "a");
    std::vector<Change> changes;
    int endFrame = -1;
    for (int f = 1; f <= 48; ++f) {
        // Text and end count are compared around every single frame, so a change is tied to the
        // exact frame it happened on.
        std::string before = text->text;
        int endsBefore = ends;
        Frames(1);
        if (text->text != before) changes.push_back({f, text->text});
        if (ends != endsBefore) endFrame = f;
    }
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].frame, 8);
    EXPECT_EQ(changes[0].text, "ab");
    EXPECT_EQ(changes[1].frame, 16);
    EXPECT_EQ(changes[1].text, "abc");
    EXPECT_EQ(endFrame, 32);  // four waits for three characters
    EXPECT_EQ(ends, 1);
}

// No characters still means one wait, 0 + 1, so the end comes at frame 8 and not at once. The old
// caption is cleared on activation.
TEST_F(TypescriptEffectTest, EmptyTextEndsAfterOneWait) {
    text->text = "old";
    obj->SetActive(true);
    EXPECT_EQ(text->text, "");
    Frames(7);
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TypescriptEffectTest, StandsStillAtTimeScaleZero) {
    effect->_text = "abc";
    // The waits run on scaled time, so at scale 0 they never finish; the first character still
    // shows because it needs no wait.
    eng::Time::SetTimeScale(0);
    obj->SetActive(true);
    Frames(100);
    EXPECT_EQ(text->text, "a");
    EXPECT_EQ(ends, 0);
}

TEST_F(TypescriptEffectTest, EachEnablingRestartsASingleReveal) {
    effect->_text = "abc";
    obj->SetActive(true);
    Frames(8);
    EXPECT_EQ(text->text, "ab");
    // Disabling must drop the running reveal. If it went on, it would end 24 frames after the
    // restart, and the check for zero ends at frame 31 would fail.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    EXPECT_EQ(text->text, "a");
    Frames(8);
    EXPECT_EQ(text->text, "ab");
    Frames(8);
    EXPECT_EQ(text->text, "abc");
    Frames(15);
    EXPECT_EQ(ends, 0);
    Frames(1);  // 32 frames after the second enabling
    EXPECT_EQ(ends, 1);
    // Runs well past the end to show that endAction does not fire a second time.
    Frames(40);
    EXPECT_EQ(ends, 1);
}

TEST_F(TypescriptEffectTest, RevealsWholeCharactersOfNonAsciiText) {
    effect->_text = "a\xC3\xA9";  // "aé": two 16-bit units
    obj->SetActive(true);
    Frames(8);
    // The accented letter is two bytes here. A reveal that stepped by bytes would show half of it
    // at this point, which is not valid text.
    EXPECT_EQ(text->text, "a\xC3\xA9");
}

}  // namespace
