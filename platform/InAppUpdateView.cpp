#include "platform/InAppUpdateView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

eng::Ref<InAppUpdateView>& Live() {
    static eng::Ref<InAppUpdateView> v;
    return v;
}

eng::RectTransform* Place(eng::Transform* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    eng::RectTransform* r = eng::RectTransform::Create(name, parent);
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
}

eng::Image* Paint(eng::RectTransform* r, eng::Color c) {
    auto* img = r->gameObject()->AddComponent<eng::Image>();
    img->color = c;
    img->raycastTarget = false;
    return img;
}

}  // namespace

InAppUpdateView* InAppUpdateView::Existing() { return Live().Get(); }

void InAppUpdateView::Open(double seconds) {
    Close();
    eng::GameObject* go = eng::GameObject::CreateWith<eng::RectTransform>("InAppUpdate");
    go->DontDestroyOnLoad();
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kCanvasOrder;

    // The page covers the whole screen and catches every tap.
    eng::RectTransform* page = eng::RectTransform::Create("Page", go->transform());
    page->SetAnchors({0, 0}, {1, 1});
    page->SetSizeDelta({0, 0});
    Paint(page, eng::Color::Hex(0x0f1424))->raycastTarget = true;
    auto caption = [&](const char* name, const char* text, float y, float size, eng::Color c) {
        auto* t = Place(page, name, {0, y}, {960, 120})->gameObject()->AddComponent<eng::Text>();
        t->text = text;
        t->fontSize = size;
        t->color = c;
        t->bold = true;
        t->alignment = eng::TextAlign::Center;
        t->verticalAlignment = eng::TextVAlign::Middle;
        t->wordWrap = true;
        t->raycastTarget = false;
    };
    caption("Title", "Updating Keystorm", 180, 72, eng::Color::White());
    caption("Note", "The game restarts when the update is installed", 60, 40, eng::Color::Hex(0xa9b3d1));
    eng::RectTransform* track = Place(page, "Progress", {0, -90}, {760, 36});
    Paint(track, eng::Color::Hex(0x2a3356));
    eng::RectTransform* fill = eng::RectTransform::Create("Fill", track);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    Paint(fill, eng::Color::Hex(0x3dd6c6));
    auto* bar = track->gameObject()->AddComponent<eng::Slider>();
    bar->transition = eng::Selectable::Transition::None;
    bar->SetInteractable(false);
    bar->SetFillRect(fill);
    bar->SetValue(0);

    auto* view = go->AddComponent<InAppUpdateView>();
    view->openedAt_ = eng::Time::unscaledTimeAsDouble();
    view->seconds_ = seconds;
    view->bar_ = bar;
    Live() = view;
}

void InAppUpdateView::Close() {
    if (InAppUpdateView* v = Live().Get()) eng::Destroy(v->gameObject());
    Live().Reset();
}

void InAppUpdateView::Update() {
    // The store's own progress runs on real time, whatever the game's time scale.
    if (eng::Slider* bar = bar_.Get()) {
        const double done = seconds_ > 0 ? (eng::Time::unscaledTimeAsDouble() - openedAt_) / seconds_ : 1.0;
        bar->SetValue(static_cast<float>(std::clamp(done, 0.0, 1.0)));
    }
}

}  // namespace platform
