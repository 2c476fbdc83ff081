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

}  // namespace

BENCHMARK_MAIN();
