/*
 * Builds the banner strip and the full-screen page once, then only switches them on and off and
 * rewrites their texts. Ensure makes the view and its widgets, OpenFullscreen stores the lengths
 * and the two callbacks of one showing, Update measures real time against them each frame, and
 * Close ends the showing. The flag open_ links these steps: while it is false, Update and Close do
 * nothing. The strip is independent of this and changes only through the banner setters.
 */
#include "platform/AdOverlayView.h"
#include "platform/OverlayKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {
using overlay::Box;
using overlay::Caption;
using overlay::Fill;
using overlay::kRefW;
// A 320 x 50 banner across the full reference width.
constexpr float kBannerHeight = kRefW * 50.0f / 320.0f;
// Matches the routines' tolerance, so lengths on the fixed frame end on exact frames.
constexpr double kTolerance = 1e-7;

// Holds the one reference to the view. It is handed out by reference so that Ensure can store a
// newly made view in it.
eng::Ref<AdOverlayView>& Live() {
    static eng::Ref<AdOverlayView> v;
    return v;
}

}  // namespace

AdOverlayView* AdOverlayView::Existing() { return Live().Get(); }

AdOverlayView* AdOverlayView::Ensure() {
    // A live view is returned as it is, so repeated calls do not build a second canvas.
    if (AdOverlayView* v = Live().Get()) return v;
    eng::GameObject* go = overlay::Root("AdServices", kCanvasOrder);
    auto* view = go->AddComponent<AdOverlayView>();
    Live() = view;
    view->Build();
    return view;
}

void AdOverlayView::Build() {
    eng::Transform* root = transform();
    // The button handlers keep this reference instead of a bare pointer and test it before use, so
    // a tap that arrives after the view has gone does nothing.
    eng::Ref<AdOverlayView> self = this;
    // The strip sits on the bottom edge of the screen, as wide as the portrait layout.
    eng::RectTransform* strip = Box(root, kBannerObjectName, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, kBannerHeight * 0.5f},
                                    {kRefW, kBannerHeight});
    bannerBack_ = Fill(strip, eng::Color::Clear(), true);
    auto* stripButton = strip->gameObject()->AddComponent<eng::Button>();
    stripButton->transition = eng::Selectable::Transition::None;
    stripButton->onClick += [self] {
        if (self && self->onBannerClicked) self->onBannerClicked();
    };
    // Anchored to all four corners with a size of -16, the creative is 16 units smaller than the
    // strip each way, which leaves 8 units of background visible on every side.
    eng::RectTransform* creative = Box(strip->transform(), "Creative", {0, 0}, {1, 1}, {0, 0}, {-16, -16});
    auto* cImg = Fill(creative, eng::Color::Hex(0xf2c14e), false);
    cImg->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    cImg->shape.roundness = 0.25f;
    bannerCaption_ = Caption(creative->transform(), "Caption", {0, 0}, {kRefW - 40, kBannerHeight - 24}, 44, eng::Color::Hex(0x1d2230), true);
    banner_ = strip->gameObject();
    strip->gameObject()->SetActive(false);

    eng::RectTransform* page = Box(root, "AdFullscreen", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(page, eng::Color{0.04f, 0.05f, 0.09f, 0.96f}, true);
    eng::RectTransform* card = Box(page->transform(), "Creative", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 1200});
    auto* cardImg = Fill(card, eng::Color::Hex(0x3b5bdb), true);
    // Tapping the advertisement itself is a click, as on a phone.
    auto* cardButton = card->gameObject()->AddComponent<eng::Button>();
    cardButton->transition = eng::Selectable::Transition::None;
    cardButton->onClick += [self] {
        if (self && self->open_ && self->onFullscreenClicked) self->onFullscreenClicked();
    };
    cardImg->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    cardImg->shape.roundness = 0.08f;
    title_ = Caption(card->transform(), "Title", {0, 400}, {860, 120}, 72, eng::Color::White(), true);
    network_ = Caption(card->transform(), "Network", {0, 290}, {860, 80}, 44, eng::Color::Hex(0xdde4ff), false);
    countdown_ = Caption(card->transform(), "Countdown", {0, -80}, {860, 200}, 56, eng::Color::White(), false);
    // "Reward granted - close to collect" takes two lines inside the card.
    countdown_->wordWrap = true;
    eng::RectTransform* closeBox = Box(page->transform(), "Close", {1, 1}, {1, 1}, {-150, -130}, {220, 110});
    auto* closeImg = Fill(closeBox, eng::Color::Hex(0xeeeeee), true);
    closeImg->shape = eng::Shape{eng::ShapeKind::RoundedRect};
    closeImg->shape.roundness = 0.4f;
    Caption(closeBox->transform(), "Label", {0, 0}, {220, 110}, 44, eng::Color::Hex(0x1d2230), true)->text = "Close";
    auto* close = closeBox->gameObject()->AddComponent<eng::Button>();
    close->targetGraphic = closeImg;
    // The button takes the same path as the automatic close, so the closed callback runs either
    // way.
    close->onClick += [self] {
        if (self) self->Close();
    };
    close_ = close;
    fullscreen_ = page->gameObject();
    // Only the page is switched off. The view's component sits on the root object, so its Update
    // does not depend on the page being active.
    page->gameObject()->SetActive(false);
}

void AdOverlayView::SetBannerVisible(bool on) {
    if (banner_) banner_->SetActive(on);
}

void AdOverlayView::SetBannerBackground(eng::Color c) {
    if (bannerBack_) bannerBack_->color = c;
}

void AdOverlayView::SetBannerCreative(const std::string& caption) {
    if (bannerCaption_) bannerCaption_->text = caption;
}

// Asks for the state in the hierarchy, not only the strip's own switch, so a switched-off parent
// gives an empty rectangle too.
eng::Rect AdOverlayView::BannerRect() const {
    if (!banner_ || !banner_->activeInHierarchy()) return {};
    return eng::RectTransform::Of(banner_.Get())->ScreenRect();
}

eng::GameObject* AdOverlayView::bannerObject() const { return banner_.Get(); }
eng::GameObject* AdOverlayView::fullscreenObject() const { return fullscreen_.Get(); }
eng::Button* AdOverlayView::closeButton() const { return close_.Get(); }

// Starts a showing by overwriting everything kept from the last one. A call while one is still
// open replaces both callbacks, and the earlier pair is not run, so close the open one first if
// its closed callback matters.
void AdOverlayView::OpenFullscreen(bool rewarded, double seconds, const std::string& network, bool autoClose,
                                   bool endEarly, std::function<void()> watched, std::function<void()> closed) {
    open_ = true;
    rewarded_ = rewarded;
    autoClose_ = autoClose;
    watchedSent_ = false;
    openedAt_ = eng::Time::unscaledTimeAsDouble();
    // A negative length counts as zero.
    length_ = std::max(0.0, seconds);
    // A 30 second advertisement told to end early closes at 15. Update recognises the early end by
    // closeAt_ being below length_.
    closeAt_ = endEarly ? length_ * 0.5 : length_;
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    if (title_) title_->text = rewarded ? "Rewarded ad" : "Interstitial ad";
    if (network_) network_->text = "Test ad from " + network;
    Update();
    if (fullscreen_) fullscreen_->SetActive(true);
}

bool AdOverlayView::Close() {
    if (!open_) return false;
    // Cleared before any callback runs, so a Close called from inside the closed callback returns
    // false instead of running it again.
    open_ = false;
    if (fullscreen_) fullscreen_->SetActive(false);
    // Both callbacks leave the view before the local copy is called. The closed callback may
    // therefore open the next advertisement at once: the callbacks stored by that call are not
    // wiped by the lines below.
    auto closed = std::move(closed_);
    watched_ = nullptr;
    closed_ = nullptr;
    if (closed) closed();
    return true;
}

// Order matters here: the reward notice comes first, then the countdown text, and the automatic
// close last, so that watched runs before closed when both fall in the same frame.
void AdOverlayView::Update() {
    if (!open_) return;
    const double elapsed = eng::Time::unscaledTimeAsDouble() - openedAt_;
    // The tolerance lets a sum of frame times just short of the length count as the end: with a
    // length of 5, an elapsed 4.99999995 has ended.
    const bool ended = elapsed + kTolerance >= length_;
    // An automatic early end grants nothing, even when one long frame jumps past the full length.
    // With a length of 30 and a close at 15, a step from 14 to 31 sets ended, but the last
    // condition still holds the reward back.
    if (rewarded_ && ended && !watchedSent_ && !(autoClose_ && closeAt_ < length_)) {
        // Marked before the call, so the callback runs once per showing even if it leads back into
        // Update.
        watchedSent_ = true;
        if (watched_) watched_();
    }
    if (countdown_) {
        // Rounds up, so the text does not reach 0 before the end: 1.8 seconds left reads 2. Taking
        // off the tolerance first keeps 3.00000001 at 3 instead of 4.
        int left = static_cast<int>(std::ceil(std::max(0.0, length_ - elapsed) - kTolerance));
        if (rewarded_)
            countdown_->text = ended ? "Reward granted - close to collect" : "Reward in " + std::to_string(left) + " s";
        else
            countdown_->text = ended ? "Close to go back to the game" : "Ad ends in " + std::to_string(left) + " s";
    }
    if (autoClose_ && elapsed + kTolerance >= closeAt_) Close();
}

}  // namespace platform
