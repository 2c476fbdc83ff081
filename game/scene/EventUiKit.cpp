/*
 * Makes UI elements by creating a named object under a parent, setting its rectangle and then
 * adding the visible component. Place and Stretch do the rectangle work: Panel and Label start
 * from Place, Cover starts from Stretch, and Button puts a Label inside a Panel. No state is kept
 * between calls, so a screen makes its canvas first and passes that transform, or a column under
 * it, as the parent of the rest.
 */
#include "scene/EventUiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

eng::Canvas* EventUiKit::MakeCanvas(const std::string& name, int order, bool matchHeight) {
    eng::GameObject* go = eng::GameObject::CreateWith<eng::RectTransform>(name);
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
    // On a 1080 x 2400 screen, matching the height scales by 2400 / 1920 = 1.25, so the reference
    // becomes 1350 pixels wide and its sides leave the screen. Expand keeps the factor at 1 there
    // and gives the canvas extra height instead.
    if (matchHeight) {
        scaler->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        scaler->matchWidthOrHeight = 1.0f;
    } else {
        scaler->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
    }
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = order;
    return canvas;
}

eng::RectTransform* EventUiKit::Column(eng::Transform* parent, const std::string& name) {
    eng::RectTransform* r = eng::RectTransform::Create(name, parent);
    r->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    r->SetPivot({0.5f, 0.5f});
    // The anchors meet in x but span the parent in y, so 1080 is a real width while 0 means no
    // difference from the parent's height.
    r->SetSizeDelta({kReferenceWidth, 0.0f});
    r->SetAnchoredPosition({0, 0});
    return r;
}

eng::RectTransform* EventUiKit::Stretch(eng::Transform* parent, const std::string& name, float inset) {
    eng::RectTransform* r = eng::RectTransform::Create(name, parent);
    r->SetAnchors({0, 0}, {1, 1});
    r->SetPivot({0.5f, 0.5f});
    // With spread anchors the size is relative to the parent: an inset of 10 gives -20, which is
    // 10 off each side because the element stays centred.
    r->SetSizeDelta({-2 * inset, -2 * inset});
    r->SetAnchoredPosition({0, 0});
    return r;
}

eng::RectTransform* EventUiKit::Place(eng::Transform* parent, const std::string& name, eng::Vec2 anchor,
                                      eng::Vec2 pos, eng::Vec2 size, eng::Vec2 pivot) {
    eng::RectTransform* r = eng::RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size is absolute and does not follow the parent's
    // size.
    r->SetAnchors(anchor, anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

eng::Image* EventUiKit::Panel(eng::Transform* parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 pos,
                              eng::Vec2 size, eng::Color color, eng::ShapeKind shape, float roundness) {
    eng::RectTransform* r = Place(parent, name, anchor, pos, size);
    auto* img = r->gameObject()->AddComponent<eng::Image>();
    img->shape = eng::Shape{shape};
    img->shape.roundness = roundness;
    img->color = color;
    // Panels let taps through by default; a caller that wants them, as Button does, turns this on
    // afterwards.
    img->raycastTarget = false;
    return img;
}

eng::Image* EventUiKit::Cover(eng::Transform* parent, eng::Color color) {
    eng::RectTransform* r = Stretch(parent, "Cover");
    auto* img = r->gameObject()->AddComponent<eng::Image>();
    img->color = color;
    // Taps on the dimmed field must not reach what lies beneath the screen.
    img->raycastTarget = true;
    return img;
}

eng::Text* EventUiKit::Label(eng::Transform* parent, const std::string& name, const std::string& text,
                             eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size, float fontSize, eng::Color color,
                             eng::TextAlign align, bool bold, float outline) {
    eng::RectTransform* r = Place(parent, name, anchor, pos, size);
    auto* t = r->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    t->verticalAlignment = eng::TextVAlign::Middle;
    t->bold = bold;
    t->wordWrap = false;
    t->outlineWidth = outline;
    t->outlineColor = eng::Color::Hex(0x0a0d18);
    // A label lying on a button must not take the tap meant for the button beneath it.
    t->raycastTarget = false;
    return t;
}

eng::Button* EventUiKit::Button(eng::Transform* parent, const std::string& name, const std::string& label,
                                eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size, eng::Color color, float fontSize,
                                eng::Color labelColor) {
    eng::Image* bg = Panel(parent, name, anchor, pos, size, color, eng::ShapeKind::RoundedRect, 0.3f);
    bg->raycastTarget = true;
    auto* button = bg->gameObject()->AddComponent<eng::Button>();
    button->targetGraphic = bg;
    // An unusable button fades clearly, so a player sees it cannot be pressed yet.
    button->colors.disabledColor = eng::Color{0.55f, 0.55f, 0.6f, 0.45f};
    // The label's box is as large as the button, so centred text sits in its middle; longer text
    // does not wrap.
    Label(bg->transform(), "Label", label, kCentre, {0, 0}, size, fontSize, labelColor, eng::TextAlign::Center, true,
          2.0f);
    return button;
}

}  // namespace game
