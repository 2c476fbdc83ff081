// Typing targets for tests: an object with a word state and a world or canvas word display.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "typing/InputWordControl.h"
#include "typing/WordoutEffect.h"
#include "typing/WordoutEffectUI.h"

namespace test {

// Plain pointers to objects the engine created. The struct frees nothing when it goes away, so
// copies are cheap, but a pointer is of no use once its object has been destroyed.
struct WorldTarget {
    eng::GameObject* go = nullptr;
    game::InputWordControl* word = nullptr;
    eng::GameObject* displayObject = nullptr;
    game::WordoutEffect* display = nullptr;
    eng::WorldText* text = nullptr;
};

// A target whose word shows as world text on a child object; `preset` is set at once when given.
inline WorldTarget MakeWorldTarget(const std::string& name, const std::string& preset = "", int order = 5) {
    WorldTarget t;
    t.go = eng::GameObject::Create(name);
    t.displayObject = eng::GameObject::Create(name + " word");
    // The display object hangs under the target, so switching the target off hides the word as
    // well.
    t.displayObject->transform()->SetParent(t.go->transform());
    t.text = t.displayObject->AddComponent<eng::WorldText>();
    // Set before a frame runs, because the display later goes back to the order it had at its
    // first frame.
    t.displayObject->AddComponent<eng::SortingGroup>()->sortingOrder = order;
    t.display = t.displayObject->AddComponent<game::WordoutEffect>();
    t.word = t.go->AddComponent<game::InputWordControl>();
    // The word state needs its display linked before SetWord runs, so that a preset finds
    // something to show on. An empty preset skips SetWord altogether.
    t.word->wordText = t.display;
    if (!preset.empty()) t.word->SetWord(preset);
    return t;
}

// As with the world target, these pointers own nothing.
struct MaskTarget {
    eng::GameObject* go = nullptr;
    game::InputWordControl* word = nullptr;
    eng::Canvas* canvas = nullptr;
    game::WordoutEffectUI* display = nullptr;
    eng::Text* wordTextGUI = nullptr;
    eng::Text* openWordText = nullptr;
    eng::Image* wordCover = nullptr;
};

// A target with the canvas display and the mask: the whole word, its readable part and the cover.
inline MaskTarget MakeMaskTarget(const std::string& name, int canvasOrder = 3) {
    MaskTarget t;
    t.go = eng::GameObject::Create(name);
    // Created with a RectTransform from the start, since the word, open and cover objects are laid
    // out as its children.
    auto* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>(name + " canvas");
    canvasObject->transform()->SetParent(t.go->transform());
    t.canvas = canvasObject->AddComponent<eng::Canvas>();
    t.canvas->renderMode = eng::RenderMode::WorldSpace;
    t.canvas->sortingOrder = canvasOrder;

    auto* wordObject = eng::RectTransform::Create(name + " word", canvasObject->transform())->gameObject();
    t.wordTextGUI = wordObject->AddComponent<eng::Text>();
    t.wordTextGUI->fontSize = 40.0f;
    t.display = wordObject->AddComponent<game::WordoutEffectUI>();
    // The canvas display sorts through this canvas, where the world display uses a SortingGroup.
    t.display->canvas = t.canvas;

    auto* openObject = eng::RectTransform::Create(name + " open", canvasObject->transform())->gameObject();
    t.openWordText = openObject->AddComponent<eng::Text>();
    t.openWordText->fontSize = 40.0f;

    auto* coverObject = eng::RectTransform::Create(name + " cover", canvasObject->transform())->gameObject();
    t.wordCover = coverObject->AddComponent<eng::Image>();

    // The word state comes last, when the three parts it is linked to already exist. No word is
    // set here, so a test has to supply one.
    t.word = t.go->AddComponent<game::InputWordControl>();
    t.word->useWordMask = true;
    t.word->wordTextGUI = t.display;
    t.word->openWordText = t.openWordText;
    t.word->wordCover = t.wordCover;
    return t;
}

}  // namespace test
