/*
 * Assembles the parts of a full-screen overlay. Root makes the canvas object that the rest hangs
 * under, Box places a rectangle below a parent, Fill puts an image on an existing rectangle, and
 * Caption makes its own Box to hold a text. The calls keep no state between them.
 */
#include "platform/OverlayKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::overlay {

eng::GameObject* Root(const std::string& name, int sortingOrder) {
    eng::GameObject* go = eng::GameObject::CreateWith<eng::RectTransform>(name);
    // Scene loads leave this object alone, so the caller has to destroy it, as
    // InAppUpdateView::Close does.
    go->DontDestroyOnLoad();
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kRefW, kRefH};
    scaler->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    return go;
}

eng::RectTransform* Box(eng::Transform* parent, const std::string& name, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                        eng::Vec2 pos, eng::Vec2 size) {
    eng::RectTransform* r = eng::RectTransform::Create(name, parent);
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot({0.5f, 0.5f});
    // With equal anchors the size delta is the box's full size: the progress track, anchored at
    // 0.5 twice, is 760 by 36.
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

eng::Image* Fill(eng::RectTransform* r, eng::Color c, bool catchesTaps) {
    auto* img = r->gameObject()->AddComponent<eng::Image>();
    img->color = c;
    img->raycastTarget = catchesTaps;
    return img;
}

eng::Text* Caption(eng::Transform* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                   eng::Color c, bool bold) {
    // Both anchors sit at the parent's centre, so `pos` is an offset from there.
    eng::RectTransform* r = Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* t = r->gameObject()->AddComponent<eng::Text>();
    t->fontSize = fontSize;
    t->color = c;
    t->bold = bold;
    t->alignment = eng::TextAlign::Center;
    t->verticalAlignment = eng::TextVAlign::Middle;
    t->raycastTarget = false;
    return t;
}

}  // namespace platform::overlay
