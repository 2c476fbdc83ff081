// Building one frame's draw list for the world: 300 enemy words with their typed part coloured
// through rich-text tags, as on a crowded field. Headless: only the draw list and glyph lookups.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "look/Looks.h"

namespace {

const char* kWords[] = {"keyboard", "storm", "typing", "wizard", "soldier", "crystal", "sniper", "halo",
                        "shield", "comet", "orbit", "familiar", "portal", "beam", "cutter", "mine"};

std::string Tagged(const std::string& word, size_t typed) {
    if (typed == 0) return word;
    return "<color=\"black\">" + word.substr(0, typed) + "</color>" + word.substr(typed);
}

struct Field {
    std::vector<eng::WorldText*> texts;
    std::vector<std::string> words;
    std::vector<eng::CharacterRig*> rigs;
};

Field BuildField(int count, bool withRigs) {
    eng::Engine::ResetAll();
    Field f;
    auto* cam = eng::GameObject::Create("cam");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->orthographicSize = 8;
    for (int i = 0; i < count; ++i) {
        auto* enemy = eng::GameObject::Create("enemy");
        enemy->transform()->SetPosition({-4.5f + static_cast<float>(i % 10), -7.0f + static_cast<float>(i / 10) * 0.5f, 0});
        if (withRigs) {
            auto* rig = enemy->AddComponent<eng::CharacterRig>();
            static const char* const kLooks[] = {"bat",    "scorpion",   "wolf",      "crab_red", "tortoise", "stump_dark",
                                                 "spirit_blue", "spider_red", "slime_green", "ice_golem", "beholder"};
            rig->SetDrawing(game::Looks::Get(kLooks[i % 11]));
            f.rigs.push_back(rig);
        }
        auto* word = eng::GameObject::Create("word");
        word->transform()->SetParent(enemy->transform(), false);
        word->transform()->SetLocalPosition({0, 1.2f, 0});
        word->AddComponent<eng::SortingGroup>()->sortingOrder = i;
        auto* text = word->AddComponent<eng::WorldText>();
        text->fontSize = 0.45f;
        f.words.push_back(kWords[i % std::size(kWords)]);
        text->text = Tagged(f.words.back(), static_cast<size_t>(i % 3));
        f.texts.push_back(text);
    }
    return f;
}

// Words whose typed part does not change this frame: layouts are reused, glyphs come from the atlas.
void BM_WorldWordsSteady(benchmark::State& state) {
    Field f = BuildField(300, false);
    eng::RenderSystem::BuildFrame();
    size_t raster = eng::Font::rasterisedGlyphCount();
    for (auto _ : state) {
        eng::RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(eng::DrawList::Frame().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(eng::DrawList::Frame().vertices.size());
    state.counters["newGlyphs"] = static_cast<double>(eng::Font::rasterisedGlyphCount() - raster);
    eng::Engine::ResetAll();
}
BENCHMARK(BM_WorldWordsSteady)->Unit(benchmark::kMicrosecond);

// Every word's typed part moves every frame (worst case: every layout is rebuilt).
void BM_WorldWordsAllTyping(benchmark::State& state) {
    Field f = BuildField(300, false);
    size_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < f.texts.size(); ++i)
            f.texts[i]->text = Tagged(f.words[i], (frame + i) % (f.words[i].size() + 1));
        eng::RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(eng::DrawList::Frame().vertices.data());
    }
    eng::Engine::ResetAll();
}
BENCHMARK(BM_WorldWordsAllTyping)->Unit(benchmark::kMicrosecond);

// The same field with every enemy drawn by its character rig under its word.
void BM_WorldWordsWithRigs(benchmark::State& state) {
    Field f = BuildField(300, true);
    for (auto _ : state) {
        eng::RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(eng::DrawList::Frame().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(eng::DrawList::Frame().vertices.size());
    eng::Engine::ResetAll();
}
BENCHMARK(BM_WorldWordsWithRigs)->Unit(benchmark::kMicrosecond);

// A wide field of props and characters standing still, one in twenty on screen, with a few
// moving through the view each frame: off-screen renderers should cost a frame next to nothing.
void BM_WorldMostlyOffScreen(benchmark::State& state) {
    eng::Engine::ResetAll();
    auto* cam = eng::GameObject::Create("cam");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->orthographicSize = 8;
    const int count = static_cast<int>(state.range(0));
    // 16 x 9 units are on screen; the field is about twenty times that.
    const int across = 80;
    std::vector<eng::Transform*> movers;
    for (int i = 0; i < count; ++i) {
        auto* go = eng::GameObject::Create("prop");
        go->transform()->SetPosition({-40.0f + static_cast<float>(i % across), -30.0f + static_cast<float>(i / across) * 60.0f / static_cast<float>(count / across), 0});
        if (i % 8 == 0) {
            go->AddComponent<eng::CharacterRig>()->SetDrawing(game::Looks::Get("slime_green"));
        } else {
            auto* sr = go->AddComponent<eng::SpriteRenderer>();
            sr->shape = eng::Shape{i % 3 == 0 ? eng::ShapeKind::Circle : eng::ShapeKind::Rect};
            sr->size = {0.6f, 0.6f};
        }
        if (i % 100 == 0) movers.push_back(go->transform());
    }
    eng::RenderSystem::BuildFrame();
    size_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t k = 0; k < movers.size(); ++k)
            movers[k]->SetPosition({-8.0f + static_cast<float>((frame + k * 7) % 160) * 0.1f, -4.5f + static_cast<float>(k % 9), 0});
        eng::RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(eng::DrawList::Frame().vertices.data());
    }
    state.counters["drawn"] = static_cast<double>(eng::RenderSystem::lastRendererCount());
    eng::Engine::ResetAll();
}
BENCHMARK(BM_WorldMostlyOffScreen)->Arg(20000)->Iterations(480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
