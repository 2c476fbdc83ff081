// Small builders for the event screens and the player's display: canvases laid out on the
// 1080 x 1920 portrait reference, a centred 1080-wide column to place things in, panels, texts
// with outlines for legibility over play, and buttons with a label.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Shape.h"

namespace eng {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

class EventUiKit {
public:
    EventUiKit() = delete;

    // The layout reference of every screen.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Anchor points inside a parent rectangle.
    static constexpr eng::Vec2 kTop{0.5f, 1.0f};
    static constexpr eng::Vec2 kTopLeft{0.0f, 1.0f};
    static constexpr eng::Vec2 kTopRight{1.0f, 1.0f};
    static constexpr eng::Vec2 kCentre{0.5f, 0.5f};
    static constexpr eng::Vec2 kLeft{0.0f, 0.5f};
    static constexpr eng::Vec2 kBottom{0.5f, 0.0f};
    static constexpr eng::Vec2 kBottomRight{1.0f, 0.0f};

    // A screen canvas at drawing order `order`, scaled so the whole reference always fits (a
    // wider or taller screen shows more around it); `matchHeight` scales by the height alone.
    static eng::Canvas* MakeCanvas(const std::string& name, int order, bool matchHeight = false);
    // A 1080-wide column centred on the canvas and as tall as it: the portrait layout space.
    static eng::RectTransform* Column(eng::Transform* parent, const std::string& name = "Column");
    // An element stretched over its parent, inset by `inset` on every side.
    static eng::RectTransform* Stretch(eng::Transform* parent, const std::string& name, float inset = 0.0f);
    // An element anchored at `anchor` of its parent, its pivot `pos` away from it.
    static eng::RectTransform* Place(eng::Transform* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos,
                                     eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f});

    // A flat shape filling an element (a rounded panel unless said).
    static eng::Image* Panel(eng::Transform* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos,
                             eng::Vec2 size, eng::Color color, eng::ShapeKind shape = eng::ShapeKind::RoundedRect,
                             float roundness = 0.18f);
    // A full-cover tint (dims the field behind a screen) that also catches taps.
    static eng::Image* Cover(eng::Transform* parent, eng::Color color);
    // A one-line text in a box, with a dark outline so it reads over anything (set wordWrap for more lines).
    static eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text,
                            eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size, float fontSize, eng::Color color,
                            eng::TextAlign align = eng::TextAlign::Center, bool bold = false,
                            float outline = 3.0f);
    // A rounded button with a centred label.
    static eng::Button* Button(eng::Transform* parent, const std::string& name, const std::string& label,
                               eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size, eng::Color color,
                               float fontSize = 56.0f, eng::Color labelColor = eng::Color::White());
};

}  // namespace game
