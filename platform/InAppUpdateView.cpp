/*
 * Builds the update page in code and animates its progress bar. Open creates the objects and
 * records the start time and length, and Update turns those into a bar value. A full bar does not
 * remove the page: whoever called Open has to call Close.
 */
#include "platform/InAppUpdateView.h"
#include "platform/OverlayKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using overlay::Box;
using overlay::Caption;
using overlay::Fill;

// The single reference through which Open, Close and Existing reach the page.
eng::Ref<InAppUpdateView>& Live() {
    static eng::Ref<InAppUpdateView> v;
    return v;
}

}  // namespace

InAppUpdateView* InAppUpdateView::Existing() { return Live().Get(); }

void InAppUpdateView::Open(double seconds) {
    // Live holds one page, so an earlier one is destroyed first; otherwise Close could no longer
    // reach it.
    Close();
    eng::GameObject* go = overlay::Root("InAppUpdate", kCanvasOrder);

    // The page covers the whole screen and catches every tap.
    eng::RectTransform* page = eng::RectTransform::Create("Page", go->transform());
    // Corner-to-corner anchors with no size delta make the page exactly as large as its parent.
    page->SetAnchors({0, 0}, {1, 1});
    page->SetSizeDelta({0, 0});
    Fill(page, eng::Color::Hex(0x0f1424), true);
    auto caption = [&](const char* name, const char* text, float y, float size, eng::Color c) {
        eng::Text* t = Caption(page, name, {0, y}, {960, 120}, size, c, true);
        t->text = text;
        t->wordWrap = true;
    };
    caption("Title", "Updating Keystorm", 180, 72, eng::Color::White());
    caption("Note", "The game restarts when the update is installed", 60, 40, eng::Color::Hex(0xa9b3d1));
    eng::RectTransform* track = Box(page, "Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {760, 36});
    Fill(track, eng::Color::Hex(0x2a3356), false);
    eng::RectTransform* fill = eng::RectTransform::Create("Fill", track);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    Fill(fill, eng::Color::Hex(0x3dd6c6), false);
    auto* bar = track->gameObject()->AddComponent<eng::Slider>();
    bar->transition = eng::Selectable::Transition::None;
    // The slider is display only; its value comes from Update.
    bar->SetInteractable(false);
    bar->SetFillRect(fill);
    bar->SetValue(0);

    auto* view = go->AddComponent<InAppUpdateView>();
    // Same clock as Update and ServiceQueue, so the bar fills as the flow's queued completion
    // falls due.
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
        // For an 8 second flow opened at 100, a clock of 102 gives 0.25, and from 108 on the clamp
        // holds 1. A length of zero or less counts as complete, which avoids dividing by zero.
        const double done = seconds_ > 0 ? (eng::Time::unscaledTimeAsDouble() - openedAt_) / seconds_ : 1.0;
        bar->SetValue(static_cast<float>(std::clamp(done, 0.0, 1.0)));
    }
}

}  // namespace platform
