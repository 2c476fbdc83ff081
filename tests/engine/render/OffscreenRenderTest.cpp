// One real rendering pass: SDL's offscreen driver, the software renderer, a PNG read back.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/backend/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

// A decoded screenshot with four bytes per pixel, red first, and rows stored from the top down.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // Pixel at screen coordinates (origin bottom-left, as the game uses).
    const uint8_t* At(int x, int yUp) const { return &px[static_cast<size_t>(((h - 1 - yUp) * w + x) * 4)]; }
};

// A 200 x 300 window on SDL's offscreen driver with the software renderer.
class OffscreenRenderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = test::MakeOffscreenWindow(200, 300);
        if (!backend->ok()) GTEST_SKIP() << "offscreen rendering unavailable: " << backend->error();
        // Taken before the move hands ownership to the engine. The pointer must not be used once
        // TearDown has put another backend in place.
        sdl = backend.get();
        eng::Engine::SetBackend(std::move(backend));
    }
    void TearDown() override {
        // Puts a headless backend back so that later tests do not draw into this window.
        // GoogleTest runs TearDown even when SetUp has skipped the test.
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
        EngineFixture::TearDown();
    }
    // SDL copies the event into its queue, so the address of this by-value parameter only has to
    // hold during the call.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    eng::SdlBackend* sdl = nullptr;
};

TEST_F(OffscreenRenderTest, DrawsAShapeALineAndTextIntoAPng) {
    auto* camGo = eng::GameObject::Create("cam");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = eng::Color::Hex(0x203040);

    auto* box = eng::GameObject::Create("box");
    box->transform()->SetPosition({-1.5f, 2, 0});
    auto* sr = box->AddComponent<eng::SpriteRenderer>();
    sr->color = eng::Color::Hex(0xff0000);

    auto* lineGo = eng::GameObject::Create("line");
    auto* line = lineGo->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-3, -1, 0}, {3, -1, 0}});
    line->SetWidth(0.3f);
    line->SetColor(eng::Color::Hex(0x00ff00));

    auto* textGo = eng::GameObject::Create("text");
    textGo->transform()->SetPosition({0, -3, 0});
    auto* text = textGo->AddComponent<eng::WorldText>();
    text->text = "HI";
    text->fontSize = 1.2f;
    text->color = eng::Color::White();

    Frames(2);
    // Screen points are used below as pixel indices into the image, so the width that input
    // reports must equal the drawable width.
    ASSERT_EQ(eng::Input::screenWidth(), sdl->drawableWidth());
    std::string path = (std::filesystem::temp_directory_path() / "keystorm_offscreen_test.png").string();
    ASSERT_TRUE(sdl->SaveScreenshot(path));

    Image img;
    int comp = 0;
    // Asking for 4 channels makes stb_image expand the file to RGBA whatever it holds, which At
    // relies on; comp only receives the file's own channel count.
    uint8_t* data = stbi_load(path.c_str(), &img.w, &img.h, &comp, 4);
    ASSERT_NE(data, nullptr);
    img.px.assign(data, data + static_cast<size_t>(img.w * img.h * 4));
    // px has its own copy by now, so the decoder's buffer is freed before a failing assertion
    // below can leave the test.
    stbi_image_free(data);
    ASSERT_EQ(img.w, sdl->drawableWidth());
    ASSERT_EQ(img.h, sdl->drawableHeight());

    // Positions from the camera: the screen maps world units at pixelsPerUnit around its centre.
    auto pixel = [&](eng::Vec3 world) {
        eng::Vec3 s = cam->WorldToScreenPoint(world);
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // This corner lies clear of the box, the line and the text. 0x203040 splits into red 0x20,
    // green 0x30 and blue 0x40, and the tolerance of 2 allows for rounding while drawing.
    const uint8_t* bg = img.At(2, 2);
    EXPECT_NEAR(bg[0], 0x20, 2);
    EXPECT_NEAR(bg[1], 0x30, 2);
    EXPECT_NEAR(bg[2], 0x40, 2);
    // The samples are taken at the centre of the box and on the middle of the line, away from
    // edges where the colour could mix with the background.
    const uint8_t* red = pixel({-1.5f, 2, 0});
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[1], 15);
    const uint8_t* green = pixel({1, -1, 0});
    EXPECT_GT(green[1], 240);
    EXPECT_LT(green[0], 15);
    // Somewhere over the text there are (nearly) white pixels.
    if (eng::Font::Default(true)->valid()) {
        // Counting bright pixels in a box of about 60 x 30 around the text's position avoids
        // depending on exact glyph shapes. Where no bold font could be loaded, the text is not
        // checked at all.
        eng::Vec3 c = cam->WorldToScreenPoint({0, -3, 0});
        int bright = 0;
        for (int y = static_cast<int>(c.y) - 15; y < c.y + 15; ++y)
            for (int x = static_cast<int>(c.x) - 30; x < c.x + 30; ++x) {
                const uint8_t* p = img.At(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++bright;
            }
        EXPECT_GT(bright, 20);
    }
    std::filesystem::remove(path);
}

TEST_F(OffscreenRenderTest, EventsReachInputWithYFlippedToTheBottomLeft) {
    Frames(1);
    EXPECT_EQ(eng::Input::screenWidth(), 200);
    EXPECT_EQ(eng::Input::screenHeight(), 300);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 20;
    down.button.y = 50;  // from the top in SDL
    Push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F2;
    Push(key);
    Frames(1);
    EXPECT_TRUE(eng::Input::GetMouseButtonDown());
    // The flip subtracts from the window height: 300 - 50 = 250.
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(20, 250));
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::F2));
    Frames(1);
    // The down state lasts a single frame. No key-up event was pushed, so the key still counts as
    // held.
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::F2));
    EXPECT_TRUE(eng::Input::GetKey(eng::KeyCode::F2));
}

TEST_F(OffscreenRenderTest, TextInputRunsWhileTheKeyboardIsOpenAndEscapeCancelsIt) {
    Frames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
    auto kb = eng::TouchScreenKeyboard::Open({});
    Frames(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text travels in a fixed array inside the event itself, so pushing the event copies the
    // characters too and no pointer has to stay alive.
    std::strcpy(text.text.text, "ab");
    Push(text);
    Frames(1);
    EXPECT_EQ(kb->text(), "ab");

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    Push(esc);
    Frames(1);
    // Cancelling has to reach both sides in the same frame: the keyboard object reports it, and
    // SDL's text input is switched off again.
    EXPECT_EQ(kb->status(), eng::TouchScreenKeyboard::Status::Canceled);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(OffscreenRenderTest, QuitEventEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Step handles the waiting events itself, and its false result tells the caller to stop
    // looping.
    EXPECT_FALSE(eng::Engine::Step());
}

}  // namespace
