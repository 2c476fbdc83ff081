#include "platform/DebugConsoleView.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/DebugConsole.h"

namespace platform {
namespace {

// The glyph ranges of the console's font; ImGui reads them when it builds the atlas, so they
// live as long as the font.
ImVector<ImWchar>& GlyphRanges() {
    static ImVector<ImWchar> ranges;
    return ranges;
}

std::string ShownText(const DebugValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", *f);
        return buf;
    }
    return std::get<std::string>(v);
}

template <class T>
T ShownAs(const DebugValue& v, T fallback) {
    if (auto* x = std::get_if<T>(&v)) return *x;
    return fallback;
}

}  // namespace

std::unique_ptr<DebugConsoleView> DebugConsoleView::Create(eng::SdlBackend& window, DebugConsole& console) {
    if (!window.window() || !window.renderer()) return nullptr;
    return std::unique_ptr<DebugConsoleView>(new DebugConsoleView(window, console));
}

DebugConsoleView::DebugConsoleView(eng::SdlBackend& window, DebugConsole& console) : window_(window), console_(console) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The panel keeps no layout file: nothing is written next to the game.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Alpha = 0.94f;
    ImGui_ImplSDL2_InitForSDLRenderer(window.window());
    ImGui_ImplSDLRenderer_Init(window.renderer());
    window_.SetEventHook([this](const SDL_Event& e) { return HandleEvent(e); });
    window_.SetOverlayCallback([this] { Draw(); });
}

DebugConsoleView::~DebugConsoleView() {
    window_.SetEventHook(nullptr);
    window_.SetOverlayCallback(nullptr);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

std::string DebugConsoleView::FindJapaneseFont() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("VL Gothic:lang=ja"));
    if (!pat) return path;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        // fontconfig always answers with something; only a face with kana and kanji will do.
        bool japanese = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
                        FcCharSetHasChar(chars, 0x30D0) && FcCharSetHasChar(chars, 0x505C);
        if (japanese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

void DebugConsoleView::EnsureFont() {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_.window(), &winW, &winH);
    // Big enough to read and to hit with a finger on the portrait window.
    float px = std::clamp(std::round(static_cast<float>(std::min(winH, winW * 16 / 9)) * 0.018f), 13.0f, 48.0f);
    bool sizeChanged = fontPixels_ == 0 || std::abs(px - fontPixels_) > fontPixels_ * 0.2f;
    if (!sizeChanged && console_.ListVersion() == fontListVersion_) return;
    if (!sizeChanged) px = fontPixels_;
    // The atlas holds ASCII and the glyphs of the labels and categories, not all of Japanese.
    std::string text = "Debug Console Options";
    for (const auto& e : console_.Entries()) text += e.option.category + e.option.Label();

    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddText(text.c_str());
    GlyphRanges().clear();
    builder.BuildRanges(&GlyphRanges());
    static std::string fontFile = FindJapaneseFont();
    if (fontFile.empty()) {
        if (fontPixels_ == 0) eng::LogWarning("Debug console: no Japanese font found through fontconfig; labels may not show");
        ImFontConfig cfg;
        cfg.SizePixels = px;
        io.Fonts->AddFontDefault(&cfg);
    } else {
        io.Fonts->AddFontFromFileTTF(fontFile.c_str(), px, nullptr, GlyphRanges().Data);
    }
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
    if (sizeChanged) {
        ImGuiStyle& style = ImGui::GetStyle();
        style = ImGuiStyle();
        ImGui::StyleColorsDark(&style);
        style.Alpha = 0.94f;
        style.ScaleAllSizes(px / 13.0f);
    }
    fontPixels_ = px;
    fontListVersion_ = console_.ListVersion();
}

void DebugConsoleView::Frame() {
    // A closed panel costs nothing: no ImGui frame, nothing drawn.
    builtVisible_ = console_.IsPanelVisible();
    if (!builtVisible_) {
        items_.clear();
        panel_.reset();
        return;
    }
    EnsureFont();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    if (pointerSeen_) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {pointerX_, pointerY_};
        io.MouseDown[0] = pointerHeld_ || pointerPressed_;
        pointerPressed_ = false;
    }
    items_.clear();
    panel_.reset();
    ImGui::NewFrame();
    BuildPanel();
    ImGui::Render();
    // A number typed into a field needs SDL's text input, which the game's keyboard (closed while
    // the panel is open) would otherwise leave off; only input started here is stopped here.
    bool wantText = ImGui::GetIO().WantTextInput;
    if (wantText && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        startedTextInput_ = true;
    } else if (!wantText && startedTextInput_) {
        // The game's keyboard may have opened meanwhile and now relies on the same text input.
        auto keyboard = eng::TouchScreenKeyboard::Current();
        bool gameWantsText = keyboard && keyboard->active() && keyboard->status() == eng::TouchScreenKeyboard::Status::Visible;
        if (!gameWantsText) SDL_StopTextInput();
        startedTextInput_ = false;
    }
}

void DebugConsoleView::Draw() {
    // Drawn again for a screenshot from the same lists, so the picture matches the screen.
    if (!builtVisible_ || !console_.IsPanelVisible()) return;
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

std::optional<DebugConsoleView::Box> DebugConsoleView::ItemBox(const std::string& member) const {
    auto it = items_.find(member);
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

bool DebugConsoleView::OverPanel(float x, float y) const {
    return panel_ && x >= panel_->left && x < panel_->right && y >= panel_->top && y < panel_->bottom;
}

bool DebugConsoleView::HandleEvent(const SDL_Event& e) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    // Touches arrive as mouse events too (SDL makes them), so one pointer serves both.
    if (e.type == SDL_MOUSEMOTION) {
        pointerSeen_ = true;
        pointerX_ = static_cast<float>(e.motion.x), pointerY_ = static_cast<float>(e.motion.y);
    } else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == SDL_BUTTON_LEFT) {
        pointerSeen_ = true;
        pointerX_ = static_cast<float>(e.button.x), pointerY_ = static_cast<float>(e.button.y);
        pointerHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
        pointerPressed_ = pointerPressed_ || pointerHeld_;
    }
    if (!console_.IsPanelVisible()) {
        pressOnPanel_ = false;
        return false;
    }
    // Whether the panel takes a pointer event is decided by where the event happens, against the
    // panel as the last frame drew it. ImGui's own capture flag was worked out in the last frame,
    // before the pointer moved here: a tap on the panel right after the pointer jumped to it
    // (every tap on a touch screen) would reach the game under it, and a click just beside the
    // panel right after leaving it would be lost. A press that began on the panel keeps the
    // pointer until its release, so a slider dragged past the panel's edge stays the panel's.
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEMOTION:
            return pressOnPanel_ || OverPanel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        case SDL_MOUSEBUTTONDOWN: {
            bool over = OverPanel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (over) pressOnPanel_ = true;
            return over;
        }
        case SDL_MOUSEBUTTONUP: {
            bool took = pressOnPanel_ || OverPanel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) pressOnPanel_ = false;
            return took;
        }
        case SDL_MOUSEWHEEL:
            return OverPanel(pointerX_, pointerY_);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Finger positions are fractions of the window.
            return pressOnPanel_ || OverPanel(e.tfinger.x * io.DisplaySize.x, e.tfinger.y * io.DisplaySize.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // F1 always reaches the console's own toggle.
            if (e.key.keysym.sym == SDLK_F1) return false;
            return io.WantCaptureKeyboard;
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DebugConsoleView::BuildPanel() {
    const ImGuiIO& io = ImGui::GetIO();
    // The panel leaves the top-left corner free, so a long press there still closes it.
    float scale = io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1.0f;
    float top = DebugConsole::CornerPixels() / scale;
    ImGui::SetNextWindowPos({0, top});
    ImGui::SetNextWindowSize({io.DisplaySize.x, std::max(100.0f, io.DisplaySize.y * 0.62f)});
    bool open = true;
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("Debug Console", &open, flags)) {
        ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        panel_ = Box{pos.x, pos.y, pos.x + size.x, pos.y + size.y};
        if (ImGui::BeginTabBar("tabs")) {
            if (ImGui::BeginTabItem("Options")) {
                const auto& entries = console_.Entries();
                bool sectionOpen = false;
                for (size_t i = 0; i < entries.size(); ++i) {
                    // Member and value are copied: a write re-reads the shown values in place.
                    const DebugOption& o = entries[i].option;
                    if (i == 0 || entries[i - 1].option.category != o.category)
                        sectionOpen = ImGui::CollapsingHeader(o.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
                    if (!sectionOpen) continue;
                    const std::string member = o.member;
                    const DebugValue shown = entries[i].shown;
                    const char* label = o.Label().c_str();
                    ImGui::PushID(member.c_str());
                    if (o.kind == DebugOptionKind::Action) {
                        if (ImGui::Button(label)) console_.Press(member);
                    } else if (!o.Editable()) {
                        ImGui::TextDisabled("%s", label);
                        ImGui::SameLine();
                        ImGui::TextUnformatted(ShownText(shown).c_str());
                    } else if (o.kind == DebugOptionKind::Bool) {
                        bool b = ShownAs<bool>(shown, false);
                        if (ImGui::Checkbox(label, &b)) console_.Write(member, b);
                    } else if (o.kind == DebugOptionKind::Int) {
                        int v = ShownAs<int32_t>(shown, 0);
                        bool changed = o.hasRange ? ImGui::SliderInt(label, &v, static_cast<int>(o.min), static_cast<int>(o.max),
                                                                     "%d", ImGuiSliderFlags_AlwaysClamp)
                                                  : ImGui::InputInt(label, &v);
                        if (changed) console_.Write(member, static_cast<int32_t>(v));
                    } else if (o.kind == DebugOptionKind::Float) {
                        float f = ShownAs<float>(shown, 0.0f);
                        bool changed = o.hasRange ? ImGui::SliderFloat(label, &f, static_cast<float>(o.min),
                                                                       static_cast<float>(o.max), "%.2f",
                                                                       ImGuiSliderFlags_AlwaysClamp)
                                                  : ImGui::DragFloat(label, &f, 0.01f, 0.0f, 0.0f, "%.2f");
                        if (changed) console_.Write(member, f);
                    } else {
                        ImGui::TextDisabled("%s", label);
                        ImGui::SameLine();
                        ImGui::TextUnformatted(ShownText(shown).c_str());
                    }
                    ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
                    items_[member] = Box{lo.x, lo.y, hi.x, hi.y};
                    ImGui::PopID();
                }
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
    }
    ImGui::End();
    if (!open) console_.HidePanel();
}

}  // namespace platform
