#include "typing/WordoutEffectUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void WordoutEffectUI::FindParts() {
    textMesh = GetComponent<eng::Text>();
    if (canvas) defaultOrder = canvas->sortingOrder;
}

void WordoutEffectUI::Awake() { FindParts(); }

void WordoutEffectUI::Start() { FindParts(); }

void WordoutEffectUI::Exec(std::function<void()> action) {
    // An inactive object cannot run the exit; the action then never comes, as with the world
    // display, instead of the engine refusing the routine.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(ExeAction(std::move(action)));
}

eng::Routine WordoutEffectUI::ExeAction(std::function<void()> action) {
    if (eng::Text* text = textMesh.Get()) {
        eng::Ref<eng::Text> ref = text;
        eng::tween::Fade(
            text, [ref] { return ref ? ref->color : eng::Color{}; },
            [ref](eng::Color c) {
                if (ref) ref->color = c;
            },
            0.0f, tweenTime);
    }
    eng::tween::Scale(transform(), 2.0f, tweenTime);
    co_await eng::WaitForSeconds(tweenTime + 0.5f);
    if (action) action();
}

void WordoutEffectUI::Reset() {
    transform()->SetLocalScale({1, 1, 1});
    FullAlpha();
}

void WordoutEffectUI::SetAlpha(float alpha) {
    if (textMesh) textMesh->color = textMesh->color.WithAlpha(alpha);
}

void WordoutEffectUI::SetOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

void WordoutEffectUI::FullAlpha() {
    SetAlpha(1.0f);
    SetOrder(defaultOrder);
}

void WordoutEffectUI::HalfAlpha() {
    SetAlpha(0.5f);
    SetOrder(-10);
}

void WordoutEffectUI::Kill() {
    if (textMesh) eng::tween::Kill(textMesh.Get());
    eng::tween::Kill(transform());
}

void WordoutEffectUI::SetActive(bool on) { gameObject()->SetActive(on); }

std::string WordoutEffectUI::Text() const { return textMesh ? textMesh->text : std::string(); }

void WordoutEffectUI::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}

float WordoutEffectUI::Width() const { return textMesh ? textMesh->preferredWidth() : 0.0f; }

}  // namespace game
