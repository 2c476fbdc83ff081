// What the stand-ins' full-screen views share: a screen overlay canvas laid out on the
// 1080 x 1920 reference that outlives scene loads, boxes, flat fills and centred captions.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace platform::overlay {

constexpr float kRefW = 1080.0f, kRefH = 1920.0f;

// A new root object with a screen-space overlay canvas drawn at `sortingOrder`, kept across loads.
eng::GameObject* Root(const std::string& name, int sortingOrder);
// A centre-pivoted box under `parent` between two anchors, at `pos` with `size`.
eng::RectTransform* Box(eng::Transform* parent, const std::string& name, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                        eng::Vec2 pos, eng::Vec2 size);
// A flat colour on `r`; `catchesTaps` makes it take the pointer.
eng::Image* Fill(eng::RectTransform* r, eng::Color c, bool catchesTaps);
// A centred text box under `parent` at `pos` with `size`, that never takes the pointer.
eng::Text* Caption(eng::Transform* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                   eng::Color c, bool bold);

}  // namespace platform::overlay
