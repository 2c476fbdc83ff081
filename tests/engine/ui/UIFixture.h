// A fresh engine with a portrait 1080 x 1920 screen and small builders for canvases and buttons.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace test {

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
    }
    void TearDown() override {
        eng::Input::SetScreenSize(1080, 1920);
        EngineFixture::TearDown();
    }

    // A screen-space canvas scaled from the 1080 x 1920 reference.
    static eng::Canvas* MakeCanvas(const std::string& name, int order = 0,
                                   eng::RenderMode mode = eng::RenderMode::ScreenSpaceOverlay) {
        eng::GameObject* go = eng::GameObject::CreateWith<eng::RectTransform>(name);
        go->AddComponent<eng::CanvasScaler>();
        auto* c = go->AddComponent<eng::Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        return c;
    }
    static eng::RectTransform* RectOf(eng::Component* c) { return eng::RectTransform::Of(c->gameObject()); }

    // A centred UI element of `size` at `pos` (anchored position) under `parent`.
    static eng::RectTransform* MakeRect(eng::Transform* parent, const std::string& name, eng::Vec2 pos,
                                        eng::Vec2 size) {
        eng::RectTransform* r = eng::RectTransform::Create(name, parent);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        return r;
    }
    // An image with a button on it, counting its clicks into `clicks`.
    static eng::Button* MakeButton(eng::Transform* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                                   int* clicks = nullptr) {
        eng::RectTransform* r = MakeRect(parent, name, pos, size);
        r->gameObject()->AddComponent<eng::Image>();
        auto* b = r->gameObject()->AddComponent<eng::Button>();
        if (clicks) b->onClick += [clicks] { ++*clicks; };
        return b;
    }
};

}  // namespace test
