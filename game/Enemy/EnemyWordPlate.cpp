#include "Enemy/EnemyWordPlate.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
// Width of a typical letter in line heights, for when no font can measure the word.
constexpr float kLetterWidth = 0.6f;
}  // namespace

std::string EnemyWordPlate::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

void EnemyWordPlate::LateUpdate() {
    if (eng::WorldText* text = word.Get()) FollowWorldWord(*text);
    if (eng::Text* text = uiWord.Get()) FollowCanvasWord(*text);
}

void EnemyWordPlate::FollowWorldWord(eng::WorldText& text) {
    if (text.text != shownText || text.fontSize != shownSize) {
        shownText = text.text;
        shownSize = text.fontSize;
        if (eng::SpriteRenderer* p = plate.Get()) {
            float width = text.preferredWidth();
            if (width <= 0) width = static_cast<float>(StripTags(shownText).size()) * shownSize * kLetterWidth;
            p->size = {width + shownSize * paddingX, shownSize * (1.0f + paddingY)};
        }
    }
    // The outline fades with the word's own alpha as it is drawn.
    text.outlineColor = outlineColor;
    float alpha = text.color.a;
    if (eng::SpriteRenderer* p = plate.Get()) {
        p->color = plateColor.WithAlpha(plateColor.a * alpha);
        // No plate before the first word is drawn.
        p->SetEnabled(!shownText.empty());
    }
}

void EnemyWordPlate::FollowCanvasWord(eng::Text& text) {
    eng::Image* p = uiPlate.Get();
    if (!p) return;
    if (text.text != shownText || text.fontSize != shownSize) {
        shownText = text.text;
        shownSize = text.fontSize;
        float width = text.preferredWidth();
        if (width <= 0) width = static_cast<float>(StripTags(shownText).size()) * shownSize * kLetterWidth;
        if (eng::RectTransform* rect = p->rectTransform()) {
            rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width + shownSize * paddingX);
            rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, shownSize * (1.0f + paddingY));
        }
    }
    p->color = plateColor.WithAlpha(plateColor.a * text.color.a);
    // The plate sits beside the word on its canvas, so it hides when the word's object does.
    p->SetEnabled(!shownText.empty() && text.gameObject()->activeInHierarchy());
}

}  // namespace game
