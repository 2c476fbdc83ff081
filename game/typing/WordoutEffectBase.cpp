#include "typing/WordoutEffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

template <class TextT>
void WordoutEffectBase<TextT>::FindParts() {
    textMesh = GetComponent<TextT>();
    if (std::optional<int> order = FindOrder()) defaultOrder = *order;
}

template <class TextT>
void WordoutEffectBase<TextT>::Awake() {
    FindParts();
}

template <class TextT>
void WordoutEffectBase<TextT>::Start() {
    FindParts();
}

template <class TextT>
void WordoutEffectBase<TextT>::Exec(std::function<void()> action) {
    // A hidden display skips the exit and the action never comes; an inactive object could not
    // run the routine anyway.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(ExeAction(std::move(action)));
}

template <class TextT>
void WordoutEffectBase<TextT>::HoldLayoutSize(bool hold) {
    // The word's outline copies grow with it.
    for (TextT* t : gameObject()->template GetComponentsInChildren<TextT>(true)) t->HoldLayoutSize(hold);
}

template <class TextT>
eng::Routine WordoutEffectBase<TextT>::ExeAction(std::function<void()> action) {
    // The word grows by scaling its laid-out glyphs, not by laying it out at every size.
    HoldLayoutSize(true);
    if (TextT* text = textMesh.Get()) {
        eng::Ref<TextT> ref = text;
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

template <class TextT>
void WordoutEffectBase<TextT>::Reset() {
    transform()->SetLocalScale({1, 1, 1});
    HoldLayoutSize(false);
    FullAlpha();
}

template <class TextT>
void WordoutEffectBase<TextT>::SetAlpha(float alpha) {
    if (textMesh) textMesh->color = textMesh->color.WithAlpha(alpha);
}

template <class TextT>
void WordoutEffectBase<TextT>::FullAlpha() {
    SetAlpha(1.0f);
    SetOrder(defaultOrder);
}

template <class TextT>
void WordoutEffectBase<TextT>::HalfAlpha() {
    SetAlpha(0.5f);
    SetOrder(-10);
}

template <class TextT>
void WordoutEffectBase<TextT>::Kill() {
    if (textMesh) eng::tween::Kill(textMesh.Get());
    eng::tween::Kill(transform());
}

template <class TextT>
void WordoutEffectBase<TextT>::SetActive(bool on) {
    gameObject()->SetActive(on);
}

template <class TextT>
std::string WordoutEffectBase<TextT>::Text() const {
    return textMesh ? textMesh->text : std::string();
}

template <class TextT>
void WordoutEffectBase<TextT>::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}

// The two displays: a text in the world and a text on a canvas.
template class WordoutEffectBase<eng::WorldText>;
template class WordoutEffectBase<eng::Text>;

}  // namespace game
