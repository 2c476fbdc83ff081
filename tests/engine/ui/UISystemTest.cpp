/*
 * Checks which UI element a screen point reaches, how pointer events turn into clicks and button
 * states, and in what order canvases draw. The hit tests query the system directly after changing
 * the scene. The pointer tests queue a scripted tap or register events for numbered frames, then
 * run frames and look at click counters, states or tints. MakeRect centres elements on the canvas,
 * so a position of (300, 0) is pixel (840, 960) on the fixture's screen.
 */
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
using eng::Button;
using eng::Canvas;
using eng::Graphic;
using eng::UISystem;
using eng::Vec2;

// Headless backend that can also hold a finger down for chosen frames.
class PointerBackend : public eng::HeadlessBackend {
public:
    std::map<int, std::function<void()>> atFrame;  // frame number (from 1) -> events
    int frame = 0;
    bool PumpEvents() override {
        HeadlessBackend::PumpEvents();
        // The counter goes up before the lookup, so the first pump after the backend is installed
        // is frame 1. Events registered for a frame that has already run are never delivered.
        ++frame;
        if (auto it = atFrame.find(frame); it != atFrame.end()) it->second();
        return true;
    }
};

class UISystemTest : public test::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto b = std::make_unique<PointerBackend>();
        // Ownership moves to the engine on the next line, so the raw pointer is taken first. It
        // stays usable only while this backend is installed.
        backend = b.get();
        eng::Engine::SetBackend(std::move(b));
    }
    PointerBackend* backend = nullptr;
    const Vec2 centre{540, 960};
};

TEST_F(UISystemTest, HigherSortingOrderCanvasIsHitFirst) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Button* under = MakeButton(RectOf(low), "Under", {0, 0}, {300, 300});
    Button* over = MakeButton(RectOf(high), "Over", {0, 0}, {300, 300});
    EXPECT_EQ(UISystem::RaycastTopmost(centre), over->GetComponent<Graphic>());
    EXPECT_EQ(UISystem::SelectableAt(centre), over);

    // The queries must see the new order at once, since no frame runs between the change and the
    // next raycast.
    high->sortingOrder = -1;
    EXPECT_EQ(UISystem::RaycastTopmost(centre), under->GetComponent<Graphic>());
    // Outside both only the canvases' empty space is left: nothing to hit.
    EXPECT_EQ(UISystem::RaycastTopmost({10, 10}), nullptr);
}

TEST_F(UISystemTest, WithinOneCanvasTheLaterSiblingIsOnTop) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* first = MakeButton(RectOf(canvas), "First", {0, 0}, {300, 300});
    Button* second = MakeButton(RectOf(canvas), "Second", {100, 0}, {300, 300});
    // First covers x 390 to 690 and Second 490 to 790. Pixel 640 is in both and goes to the later
    // sibling; 420 is in First alone.
    EXPECT_EQ(UISystem::SelectableAt(centre + Vec2{100, 0}), second);
    EXPECT_EQ(UISystem::SelectableAt(centre + Vec2{-120, 0}), first);
    // Moving Second to the front of the sibling list puts it underneath, so the overlap now
    // belongs to First.
    RectOf(second)->SetAsFirstSibling();
    EXPECT_EQ(UISystem::SelectableAt(centre + Vec2{100, 0}), first);
}

TEST_F(UISystemTest, LabelInsideAButtonReachesTheButton) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(RectOf(canvas), "Card", {0, 0}, {300, 300});
    eng::RectTransform* label = MakeRect(RectOf(b), "Label", {0, 0}, {200, 50});
    label->gameObject()->AddComponent<eng::Text>()->text = "Fire";
    // The raycast returns the graphic that was hit, here the label, while SelectableAt goes on to
    // the button that contains it.
    EXPECT_EQ(UISystem::RaycastTopmost(centre), label->GetComponent<Graphic>());
    EXPECT_EQ(UISystem::SelectableAt(centre), b);
}

TEST_F(UISystemTest, NonRaycastTargetsAndHiddenObjectsLetTapsThrough) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Button* under = MakeButton(RectOf(low), "Under", {0, 0}, {300, 300});
    Button* over = MakeButton(RectOf(high), "Over", {0, 0}, {300, 300});

    // Each way of letting taps through is undone before the next is tried, so every check depends
    // on one setting alone.
    over->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(UISystem::SelectableAt(centre), under);
    over->GetComponent<Graphic>()->raycastTarget = true;

    over->gameObject()->SetActive(false);
    EXPECT_EQ(UISystem::SelectableAt(centre), under);
    over->gameObject()->SetActive(true);

    over->GetComponent<Graphic>()->SetEnabled(false);
    EXPECT_EQ(UISystem::SelectableAt(centre), under);
    over->GetComponent<Graphic>()->SetEnabled(true);

    // The group sits on the canvas object, above the button, so its setting has to reach down to
    // the graphics below it.
    auto* group = high->gameObject()->AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(UISystem::SelectableAt(centre), under);
    group->blocksRaycasts = true;

    high->SetEnabled(false);
    EXPECT_EQ(UISystem::SelectableAt(centre), under);
}

TEST_F(UISystemTest, UnusableButtonIsSkippedButStillCoversWhatIsBelow) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    int underClicks = 0, overClicks = 0;
    MakeButton(RectOf(low), "Under", {0, 0}, {300, 300}, &underClicks);
    Button* over = MakeButton(RectOf(high), "Over", {0, 0}, {300, 300}, &overClicks);
    over->SetInteractable(false);

    EXPECT_EQ(UISystem::RaycastTopmost(centre), over->GetComponent<Graphic>());
    // The disabled button still stops the ray. The result is null, not the button underneath, so a
    // tap can't fall through to something the player sees as covered.
    EXPECT_EQ(UISystem::SelectableAt(centre), nullptr);
    eng::ScriptedInput::Tap(centre);
    // The tap is only queued at this point; the frames that follow deliver its press and release.
    Frames(4);
    EXPECT_EQ(overClicks, 0);
    EXPECT_EQ(underClicks, 0);

    // A canvas group that forbids interaction disables the buttons inside it the same way.
    over->SetInteractable(true);
    high->gameObject()->AddComponent<eng::CanvasGroup>()->interactable = false;
    EXPECT_FALSE(over->IsInteractable());
    eng::ScriptedInput::Tap(centre);
    Frames(4);
    EXPECT_EQ(overClicks, 0);
}

TEST_F(UISystemTest, ScriptedTapOnAButtonClicksItOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton(RectOf(canvas), "Ok", {200, -500}, {240, 120}, &clicks);
    // The button is centred at (540 + 200, 960 - 500) = (740, 460); asking for its centre keeps
    // the tap on it if the layout changes.
    eng::ScriptedInput::Tap(RectOf(b)->ScreenCenter());
    Frames(4);
    EXPECT_EQ(clicks, 1);

    eng::ScriptedInput::Tap({10, 10});
    Frames(4);
    // The counter still reads 1, so a tap on empty space neither clicks nor repeats the previous
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UISystemTest, TapWorksWhilePlayIsPaused) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton(RectOf(canvas), "Card", {0, 0}, {240, 120}, &clicks);
    // A time scale of 0 stops game time, but pointer handling must not depend on it.
    eng::Time::SetTimeScale(0);
    eng::ScriptedInput::Tap(RectOf(b)->ScreenCenter());
    Frames(4);
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release on the same button. The finger goes down on A at x 240 and comes
// up on B at x 840, so neither may count it.
TEST_F(UISystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton(RectOf(canvas), "A", {-300, 0}, {200, 200}, &a);
    MakeButton(RectOf(canvas), "B", {300, 0}, {200, 200}, &b);
    backend->atFrame[1] = [] { eng::Input::FeedPointer(0, {240, 960}, true, false); };
    backend->atFrame[2] = [] { eng::Input::FeedPointerMove(0, {840, 960}); };
    backend->atFrame[3] = [] { eng::Input::FeedPointer(0, {840, 960}, false, true); };
    Frames(4);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(UISystemTest, ButtonMadeUnusableWhileHeldDoesNotClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton(RectOf(canvas), "Return", {0, 0}, {200, 200}, &clicks);
    backend->atFrame[1] = [] { eng::Input::FeedPointer(0, {540, 960}, true, false); };
    backend->atFrame[3] = [] { eng::Input::FeedPointer(0, {540, 960}, false, true); };
    Frames(2);
    // Two frames have run, so the finger is already down; the release arrives in the third, when
    // the button no longer accepts it.
    b->SetInteractable(false);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UISystemTest, ClickWithinOneFrameStillCounts) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(RectOf(canvas), "Quick", {0, 0}, {200, 200}, &clicks);
    // Press and release arrive in the same pump, so a system that only looked at whether the
    // pointer is down at the end of the frame would miss the click.
    backend->atFrame[1] = [] {
        eng::Input::FeedPointer(0, {540, 960}, true, false);
        eng::Input::FeedPointer(0, {540, 960}, false, true);
    };
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UISystemTest, SecondFingerClicksItsOwnButton) {
    Canvas* canvas = MakeCanvas("Canvas");
    int a = 0, b = 0;
    MakeButton(RectOf(canvas), "A", {-300, 0}, {200, 200}, &a);
    MakeButton(RectOf(canvas), "B", {300, 0}, {200, 200}, &b);
    // Finger 0 presses A and is never released, while finger 1 presses and releases B. Presses
    // must therefore be tracked per finger, or B would lose its click.
    backend->atFrame[1] = [] {
        eng::Input::FeedPointer(0, {240, 960}, true, false);
        eng::Input::FeedPointer(1, {840, 960}, true, false);
    };
    backend->atFrame[2] = [] { eng::Input::FeedPointer(1, {840, 960}, false, true); };
    Frames(3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(UISystemTest, ThrowingClickHandlerIsLoggedAndTheFrameGoesOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(RectOf(canvas), "Bad", {0, 0}, {200, 200});
    b->onClick += [] { throw std::runtime_error("boom"); };
    eng::ScriptedInput::Tap(centre);
    Frames(4);
    // The error log has to name the button's object, so that a failing handler can be found.
    EXPECT_TRUE(eng::logging::CapturedContains("Bad", eng::LogLevel::Error));
    // All four frames were counted, so the exception didn't escape from the frame that raised it.
    EXPECT_EQ(eng::Time::frameCount(), 4);
}

TEST_F(UISystemTest, ClickHandlerMayDestroyItsOwnButton) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(RectOf(canvas), "Once", {0, 0}, {200, 200});
    eng::GameObject* go = b->gameObject();
    // The handler captures the object by value and destroys the very button whose click event is
    // running. The system must get through the rest of the click with that button marked for
    // destruction.
    b->onClick += [go] { eng::Destroy(go); };
    eng::ScriptedInput::Tap(centre);
    Frames(4);
    EXPECT_EQ(UISystem::RaycastTopmost(centre), nullptr);
}

TEST_F(UISystemTest, ButtonTintFollowsPressAndUsability) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(RectOf(canvas), "Tinted", {0, 0}, {200, 200});
    Graphic* g = b->GetComponent<Graphic>();
    Frames(1);
    EXPECT_EQ(g->tint(), b->colors.normalColor);
    // One frame has already run, so the press is registered for frame 2, the next to be pumped.
    backend->atFrame[2] = [] { eng::Input::FeedPointer(0, {540, 960}, true, false); };
    Frames(1);
    EXPECT_EQ(b->currentState(), eng::Selectable::SelectionState::Pressed);
    EXPECT_EQ(g->tint(), b->colors.pressedColor);
    // The finger is still down here, so this also shows that the disabled tint wins over the
    // pressed one.
    b->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(g->tint(), b->colors.disabledColor);
}

TEST_F(UISystemTest, OverlayCanvasCoversWorldSpaceCanvasWhateverTheOrder) {
    eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<eng::Camera>();
    camGo->transform()->SetPosition({0, 0, -10});

    Canvas* world = MakeCanvas("EnemyCanvas", 100, eng::RenderMode::WorldSpace);
    eng::RectTransform* wr = RectOf(world);
    wr->SetSizeDelta({200, 200});
    // 200 units at a scale of 0.01 give a canvas 2 world units wide at the origin. The camera
    // looks at it from z -10, which puts it in the middle of the screen.
    wr->SetLocalScale({0.01f, 0.01f, 1});
    Button* worldButton = MakeButton(wr, "Gauge", {0, 0}, {200, 200});
    // Checked before the overlay exists, which proves that the world button can be hit; otherwise
    // the later result might only mean that it was never reachable.
    EXPECT_EQ(UISystem::SelectableAt(centre), worldButton);

    Canvas* overlay = MakeCanvas("Screen", 0);
    Button* screenButton = MakeButton(RectOf(overlay), "Pause", {0, 0}, {100, 100});
    EXPECT_EQ(UISystem::SelectableAt(centre), screenButton);
    auto order = UISystem::CanvasesInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    // The list runs from back to front: the world canvas comes first in spite of its order of 100
    // against the overlay's 0.
    EXPECT_EQ(order[0], world);
    EXPECT_EQ(order[1], overlay);
}

TEST_F(UISystemTest, NestedCanvasOverridingSortingSortsOnItsOwn) {
    Canvas* outer = MakeCanvas("Outer", 0);
    Canvas* other = MakeCanvas("Other", 3);
    Button* otherButton = MakeButton(RectOf(other), "OtherButton", {0, 0}, {300, 300});
    eng::RectTransform* nestedRt = MakeRect(RectOf(outer), "Nested", {0, 0}, {300, 300});
    Canvas* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    Button* nestedButton = MakeButton(nestedRt, "NestedButton", {0, 0}, {300, 300});

    // Inline, the nested canvas draws at its root's order 0, under "Other".
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), outer);
    EXPECT_EQ(UISystem::SelectableAt(centre), otherButton);
    // With its own order of 10, the nested canvas leaves its root's place and rises above Other's
    // 3.
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    EXPECT_EQ(UISystem::SelectableAt(centre), nestedButton);
    EXPECT_EQ(UISystem::CanvasesInDrawOrder().back(), nested);
}

TEST_F(UISystemTest, CanvasesDrawAfterTheWorldInSortingOrder) {
    // The top canvas is made first, so drawing in order of creation would give the wrong result.
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    eng::Image* topImage = MakeRect(RectOf(top), "A", {0, 0}, {10, 10})->gameObject()->AddComponent<eng::Image>();
    eng::Image* bottomImage = MakeRect(RectOf(bottom), "B", {0, 0}, {10, 10})->gameObject()->AddComponent<eng::Image>();
    topImage->color = eng::Color::Red();
    bottomImage->color = eng::Color::Black();
    Frames(1);
    const eng::DrawList& dl = eng::DrawList::Frame();
    // -1 means the colour wasn't found; the asserts after the loop stop the test before the two
    // positions are compared.
    int redAt = -1, blackAt = -1;
    // Alike quads share a command, so the order shows in the vertices.
    for (size_t i = 0; i < dl.vertices.size(); ++i) {
        const eng::Rgba8& c = dl.vertices[i].color;
        if (c == eng::Rgba8::From(eng::Color::Red())) redAt = static_cast<int>(i);
        if (c == eng::Rgba8::From(eng::Color::Black())) blackAt = static_cast<int>(i);
    }
    ASSERT_GE(redAt, 0);
    ASSERT_GE(blackAt, 0);
    EXPECT_LT(blackAt, redAt);
    // Exactly the two images were drawn; the canvases themselves don't count as graphics.
    EXPECT_EQ(UISystem::lastGraphicCount(), 2u);
}

// Hover and press states are raycast again only when a pointer moved, went down or up, or the
// controls changed; each of those must still show at once.
TEST_F(UISystemTest, HoverAndPressFollowThePointerAndControlsThatAppearUnderIt) {
    using State = eng::Selectable::SelectionState;
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(RectOf(canvas), "Hover", {0, 0}, {200, 200});
    const Vec2 away{100, 100};
    // Frame 3 has no event, to show that a state holds while nothing changes. In frame 5 the held
    // finger slides off the button and in frame 6 it returns.
    backend->atFrame[1] = [&] { eng::Input::FeedPointerMove(0, away); };
    backend->atFrame[2] = [&] { eng::Input::FeedPointerMove(0, centre); };
    backend->atFrame[4] = [&] { eng::Input::FeedPointer(0, centre, true, false); };
    backend->atFrame[5] = [&] { eng::Input::FeedPointerMove(0, away); };
    backend->atFrame[6] = [&] { eng::Input::FeedPointerMove(0, centre); };
    backend->atFrame[7] = [&] { eng::Input::FeedPointer(0, centre, false, true); };
    // Sliding off while held shows Normal, and coming back shows Pressed again without a new
    // press. The release in frame 7 is then over the button, so it clicks and leaves it
    // Highlighted.
    const State expected[] = {State::Normal, State::Highlighted, State::Highlighted, State::Pressed,
                              State::Normal, State::Pressed,     State::Highlighted};
    int clicks = 0;
    b->onClick += [&] { ++clicks; };
    for (State want : expected) {
        Frames(1);
        EXPECT_EQ(b->currentState(), want) << "frame " << backend->frame;
    }
    // Leaving and re-entering during one hold must still add up to a single click.
    EXPECT_EQ(clicks, 1);
    // A control that appears under a pointer that stays still is hovered from its first frame.
    backend->atFrame[8] = [&] { eng::Input::FeedPointerMove(0, centre + Vec2{300, 0}); };
    Frames(1);
    EXPECT_EQ(b->currentState(), State::Normal);
    // The new button covers x 740 to 940, around the pointer resting at 840. No event is
    // registered for frame 9, so only the new control itself can cause the fresh raycast.
    Button* late = MakeButton(RectOf(canvas), "Late", {300, 0}, {200, 200});
    Frames(1);
    EXPECT_EQ(late->currentState(), State::Highlighted);
}

}  // namespace
