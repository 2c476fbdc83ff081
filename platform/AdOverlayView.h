// What the advertising stand-in puts on the screen: a top-most screen canvas with the banner strip
// at the bottom ("AdBanner", hidden until the banner is shown; switching that object off hides the
// strip) and a full-screen advertisement overlay with a close button.
//
// The overlay counts its length in real time (it runs while play is paused). A rewarded one says
// when it has been watched to the end; closing it earlier grants nothing. With `autoClose` (no
// window to click in) it closes by itself at the end of its length, or at half of it when told to
// end early. The objects are ordinary engine UI, drawn by the normal renderer, and survive scene
// loads like a phone's advertising views do.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace platform {

class AdOverlayView : public eng::Component {
public:
    // Name of the banner strip's object (debug tools switch it by name).
    static constexpr const char* kBannerObjectName = "AdBanner";
    // Drawing order of the advertising canvas: above every game screen.
    static constexpr int kCanvasOrder = 30000;

    // The view, created (with its canvas) when missing.
    static AdOverlayView* Ensure();
    // The live view, or null.
    static AdOverlayView* Existing();

    // Shows or hides the banner strip.
    void SetBannerVisible(bool on);
    // The strip's background behind the creative.
    void SetBannerBackground(eng::Color c);
    // The creative's caption (what the current load delivered).
    void SetBannerCreative(const std::string& caption);
    // The strip's rectangle in screen pixels (empty when hidden or off screen).
    eng::Rect BannerRect() const;
    eng::GameObject* bannerObject() const;

    // Opens the full-screen overlay. `watched` runs once when a rewarded one reaches its end,
    // `closed` once when it is closed (button, autoClose, or Close()).
    void OpenFullscreen(bool rewarded, double seconds, const std::string& network, bool autoClose, bool endEarly,
                        std::function<void()> watched, std::function<void()> closed);
    // Closes the overlay as its close button does; false when none is open.
    bool Close();
    bool fullscreenOpen() const { return open_; }
    eng::GameObject* fullscreenObject() const;
    // The close button (tests tap it through the scripted pointer).
    eng::Button* closeButton() const;

    // Callback for a tap on the banner strip.
    std::function<void()> onBannerClicked;

    void Update() override;

private:
    void Build();

    eng::Ref<eng::GameObject> banner_;
    eng::Ref<eng::Image> bannerBack_;
    eng::Ref<eng::Text> bannerCaption_;
    eng::Ref<eng::GameObject> fullscreen_;
    eng::Ref<eng::Text> title_;
    eng::Ref<eng::Text> network_;
    eng::Ref<eng::Text> countdown_;
    eng::Ref<eng::Button> close_;
    bool open_ = false;
    bool rewarded_ = false;
    bool autoClose_ = false;
    bool watchedSent_ = false;
    double openedAt_ = 0;
    double length_ = 0;
    double closeAt_ = 0;
    std::function<void()> watched_;
    std::function<void()> closed_;
};

}  // namespace platform
