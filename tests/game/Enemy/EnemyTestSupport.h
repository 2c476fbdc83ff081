// Enemies for tests: the registered enemy templates, a standing enemy built from the shared
// parts, and scripted random numbers that keep spawns and variants predictable.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <map>
#include <utility>
#include <memory>
#include <string>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "Player/PlayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scene/EnemyTemplates.h"
#include "typing/PlayerKeyTypeControl.h"
#include "support/EngineFixture.h"

namespace test {

// Template of an enemy that only stands there: the shared parts around a plain EnemyBase.
inline constexpr const char* kStandingEnemy = "Test.StandingEnemy";

// Scripted random numbers keyed by the range asked for, so draws of other ranges in between
// (word choice, priorities, aim heights) do not shift them; an unscripted draw gives the low end.
class KeyedRandom : public eng::RandomSource {
public:
    // Queues values for Range(lo, hiExclusive) on integers.
    void Ints(int32_t lo, int32_t hi, std::initializer_list<int32_t> values) {
        auto& q = ints[{lo, hi}];
        q.insert(q.end(), values);
    }
    // Queues values for Range(lo, hi) on floats.
    void Floats(float lo, float hi, std::initializer_list<float> values) {
        auto& q = floats[{lo, hi}];
        q.insert(q.end(), values);
    }
    int32_t Range(int32_t lo, int32_t hi) override { return Next(ints, {lo, hi}, lo); }
    float Range(float lo, float hi) override { return Next(floats, {lo, hi}, lo); }

private:
    template <class T>
    static T Next(std::map<std::pair<T, T>, std::deque<T>>& by, std::pair<T, T> key, T fallback) {
        auto it = by.find(key);
        if (it == by.end() || it->second.empty()) return fallback;
        T v = it->second.front();
        it->second.pop_front();
        return v;
    }
    std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>> ints;
    std::map<std::pair<float, float>, std::deque<float>> floats;
};

class EnemyFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterEnemyTemplates();
        eng::Templates::Register(kStandingEnemy, [](const eng::TemplateInfo& info) {
            eng::GameObject* root = eng::GameObject::Create(info.name);
            auto* enemy = root->AddComponent<game::EnemyBase>();
            game::BuildEnemyParts(root, enemy, nullptr, "bat", game::EnemyWordDisplay::World);
            return root;
        });
        player = game::PlayerManager::Instance();
        // The keyboard reader empties its registry on its first frame, so it starts before any enemy.
        game::PlayerKeyTypeControl::Instance();
        Frames(1);
    }

    // Replaces the random numbers with scripted ones (see KeyedRandom).
    KeyedRandom& Script() {
        auto source = std::make_unique<KeyedRandom>();
        KeyedRandom& raw = *source;
        eng::Random::SetSource(std::move(source));
        return raw;
    }

    // Creates an enemy from a template at a world position, with its word begun and registered,
    // the way the enemy manager places one.
    template <class T = game::EnemyBase>
    T* Spawn(const std::string& templateName, eng::Vec3 at = {}) {
        eng::GameObject* go = eng::Templates::Instantiate(templateName);
        EXPECT_NE(go, nullptr) << templateName;
        if (!go) return nullptr;
        go->transform()->SetPosition(at);
        T* enemy = go->GetComponent<T>();
        EXPECT_NE(enemy, nullptr) << templateName;
        if (!enemy) return nullptr;
        game::EnemyManager::Instance()->AddEnemy(enemy);
        enemy->RegisterTypingTarget();
        return enemy;
    }

    // Raises the player to a level through its level-ups, then lets play run on (no level-up
    // screen exists here to resume it).
    void RaisePlayerLevel(int32_t level) {
        while (player->Level() < level) player->LevelUp();
        eng::Time::SetTimeScale(1.0f);
    }

    game::PlayerManager* player = nullptr;
};

}  // namespace test
