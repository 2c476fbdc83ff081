// Keeps an enemy's word readable over the field: a light plate behind the letters (the typed
// part is drawn black) and a dark outline around the untyped white letters. Both follow the
// word's text, size and alpha (dimmed, faded out or hidden with it). Works for a word drawn in
// the world (WorldText, whose outline is drawn with its letters) or on a canvas (Text, which
// outlines itself).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class SpriteRenderer;
class Text;
class WorldText;
}  // namespace eng

namespace game {

class EnemyWordPlate : public eng::Component {
public:
    // A word drawn in the world and its plate.
    eng::Ref<eng::WorldText> word;
    eng::Ref<eng::SpriteRenderer> plate;
    // A word drawn on a canvas and its plate.
    eng::Ref<eng::Text> uiWord;
    eng::Ref<eng::Image> uiPlate;
    // Plate and outline colours at full word alpha.
    eng::Color plateColor = eng::Color::Hex(0xf3eedc, 0.92f);
    eng::Color outlineColor = eng::Color::Hex(0x14101c);
    // Room around the letters, in line heights.
    float paddingX = 0.5f;
    float paddingY = 0.3f;

    // Matches the plate and the outline to the word as it will be drawn this frame.
    void LateUpdate() override;

    // The word without its colour tags.
    static std::string StripTags(const std::string& text);

private:
    void FollowWorldWord(eng::WorldText& text);
    void FollowCanvasWord(eng::Text& text);

    std::string shownText;
    float shownSize = -1;
};

}  // namespace game
