// The portrait reference window the game is laid out for.
#pragma once

namespace game {

class ConstData {
public:
    static constexpr float WINDOW_WIDTH = 1080.0f;
    static constexpr float WINDOW_HEIGHT = 1920.0f;

private:
    ConstData() = delete;
};

}  // namespace game
