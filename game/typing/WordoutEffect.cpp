#include "typing/WordoutEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void WordoutEffect::FindParts() {
    textMesh = GetComponent<eng::WorldText>();
    sortingGroup = GetComponent<eng::SortingGroup>();
    if (sortingGroup) defaultOrder = sortingGroup->sortingOrder;
}

void WordoutEffect::Awake() { FindParts(); }

void WordoutEffect::Start() { FindParts(); }

void WordoutEffect::Exec(std::function<void()> action) {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(ExeAction(std::move(action)));
}

eng::Routine WordoutEffect::ExeAction(std::function<void()> action) {
    if (eng::WorldText* text = textMesh.Get()) {
        eng::Ref<eng::WorldText> ref = text;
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

void WordoutEffect::Reset() {
    transform()->SetLocalScale({1, 1, 1});
    FullAlpha();
}

void WordoutEffect::SetAlpha(float alpha) {
    if (textMesh) textMesh->color = textMesh->color.WithAlpha(alpha);
}

void WordoutEffect::SetOrder(int order) {
    if (sortingGroup) sortingGroup->sortingOrder = order;
}

void WordoutEffect::FullAlpha() {
    SetAlpha(1.0f);
    SetOrder(defaultOrder);
}

void WordoutEffect::HalfAlpha() {
    SetAlpha(0.5f);
    SetOrder(-10);
}

void WordoutEffect::Kill() {
    if (textMesh) eng::tween::Kill(textMesh.Get());
    eng::tween::Kill(transform());
}

void WordoutEffect::SetActive(bool on) { gameObject()->SetActive(on); }

std::string WordoutEffect::Text() const { return textMesh ? textMesh->text : std::string(); }

void WordoutEffect::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}

}  // namespace game
