// The console's panel in a real SDL window (offscreen driver): F1 opens it, presses on its widgets
// reach the options, and pointer input over it is kept from the game.
#include "platform/DebugConsoleView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/SdlBackend.h"
#include "engine/input/Input.h"
#include "platform/DebugConsole.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

namespace {

using platform::DebugConsole;
using platform::DebugOption;
using platform::DebugOptionKind;
using platform::DebugValue;

// Offers one switch and one button, each in its own category, with fields that record what the
// panel's widgets did.
class SwitchOptions : public platform::DebugOptionContainer {
public:
    bool on = false;
    int pressed = 0;
    std::vector<DebugOption> Options() override {
        DebugOption s;
        s.category = "Time";
        s.member = "Switch";
        s.displayName = "停止切り替え";
        s.get = [this] { return DebugValue(on); };
        s.set = [this](const DebugValue& v) { on = std::get<bool>(v); };
        DebugOption b;
        b.category = "Level";
        b.member = "Button";
        b.kind = DebugOptionKind::Action;
        b.press = [this] { ++pressed; };
        return {s, b};
    }
};

class DebugConsoleViewTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = test::MakeOffscreenWindow(540, 960);
        // A skip leaves SetUp at this point, yet TearDown still runs, so Destroy there has to cope
        // with a console that was never created.
        if (!backend->ok()) GTEST_SKIP() << "offscreen rendering unavailable: " << backend->error();
        // Taken before the move, as the engine owns the backend afterwards. The pointer is good
        // until TearDown sets another backend.
        sdl = backend.get();
        eng::Engine::SetBackend(std::move(backend));
        DebugConsole::Create();
        console = DebugConsole::Get();
        console->AttachWindow(*sdl);
        console->AddOptionContainer(&options);
    }
    void TearDown() override {
        // The console goes first because it is attached to the window of the backend replaced on
        // the next line.
        DebugConsole::Destroy();
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
        EngineFixture::TearDown();
    }
    // SDL copies the event into its queue, so passing the address of a local is enough.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        Push(e);
    }
    static void Mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which one to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(x), e.motion.y = static_cast<int>(y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x), e.button.y = static_cast<int>(y);
        }
        Push(e);
    }
    // A click at a window point: move there, press, release, a frame each.
    void Click(float x, float y) {
        Mouse(SDL_MOUSEMOTION, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    // Presses and releases at a window point; whether the game's input saw the press.
    bool GameSeesPress(float x, float y) {
        Mouse(SDL_MOUSEMOTION, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        // Read in the frame that handled the press and before the release is sent, because it
        // reports the press itself and not a held button.
        bool seen = eng::Input::GetMouseButtonDown();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
        return seen;
    }
    void OpenWithF1() {
        Key(SDLK_F1, true);
        Frames(1);
        // Releasing the key lets a later F1 arrive as a fresh press.
        Key(SDLK_F1, false);
        Frames(1);
        ASSERT_TRUE(console->IsPanelVisible());
    }

    eng::SdlBackend* sdl = nullptr;
    DebugConsole* console = nullptr;
    SwitchOptions options;
};

TEST_F(DebugConsoleViewTest, F1OpensThePanelAndPressesReachTheOptions) {
    ASSERT_TRUE(console->Drawing());
    Frames(1);
    // A closed panel has no box, so callers must check the optional before using it.
    EXPECT_FALSE(console->View()->PanelBox().has_value());
    OpenWithF1();
    // Item boxes are asked for once the panel is open and has been through a frame, so they match
    // what is on screen.
    auto sw = console->View()->ItemBox("Switch");
    auto button = console->View()->ItemBox("Button");
    ASSERT_TRUE(sw.has_value());
    ASSERT_TRUE(button.has_value());
    // Aims 8 units inside the left edge of the item's box, at mid-height, not at its centre.
    Click(sw->left + 8, sw->CentreY());
    EXPECT_TRUE(options.on);
    Click(button->CentreX(), button->CentreY());
    EXPECT_EQ(options.pressed, 1);
    Key(SDLK_F1, true);
    Frames(1);
    EXPECT_FALSE(console->IsPanelVisible());
    EXPECT_FALSE(console->View()->PanelBox().has_value());
}

TEST_F(DebugConsoleViewTest, PointerOverTheOpenPanelIsKeptFromTheGame) {
    OpenWithF1();
    auto panel = console->View()->PanelBox();
    ASSERT_TRUE(panel.has_value());
    const float x = panel->CentreX();
    // Pressing the panel's middle must be invisible to the game, while 20 units below its bottom
    // edge the same helper must report a press. The second check shows that the helper can see
    // presses at all.
    EXPECT_FALSE(GameSeesPress(x, panel->CentreY()));
    // Below the panel the game gets the pointer as usual.
    EXPECT_TRUE(GameSeesPress(x, panel->bottom + 20));
}

// The pointer jumps and presses within one frame (a tap on a touch screen): where the press
// lands decides, not where the pointer was in the frame before.
TEST_F(DebugConsoleViewTest, APressRightAfterAJumpGoesWhereItLands) {
    OpenWithF1();
    auto panel = console->View()->PanelBox();
    ASSERT_TRUE(panel.has_value());
    const float x = panel->CentreX();
    const float on = panel->CentreY(), beside = panel->bottom + 20;
    struct Case {
        const char* what;
        // The pointer rests at from, then jumps to to and presses there. Both cases share one x,
        // so only the height moves it on or off the panel.
        float from, to;
        bool gameSees;
    } cases[] = {
        {"onto a blank part of the panel", beside, on, false},
        {"off the panel", on, beside, true},
    };
    for (const Case& c : cases) {
        Mouse(SDL_MOUSEMOTION, x, c.from);
        // Lets the console take in the resting position before the jump, so an answer based on the
        // earlier frame would be the wrong one.
        Frames(2);
        Mouse(SDL_MOUSEMOTION, x, c.to);
        // Queued with no frame after the motion, so the jump and the press are handled together.
        Mouse(SDL_MOUSEBUTTONDOWN, x, c.to);
        Frames(1);
        EXPECT_EQ(eng::Input::GetMouseButtonDown(), c.gameSees) << c.what;
        Mouse(SDL_MOUSEBUTTONUP, x, c.to);
        Frames(1);
    }
}

TEST_F(DebugConsoleViewTest, FindsAFontWithJapaneseGlyphs) {
    // The result depends on the fonts installed on the machine running the test.
    EXPECT_FALSE(platform::DebugConsoleView::FindJapaneseFont().empty());
}

}  // namespace
