// Shared pieces of the trigger tests: a component that writes down every callback it hears,
// and a fixture whose frames are exactly one physics step long.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Engine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Every trigger callback heard by any recorder, as "<receiver>+<other>" or "<receiver>-<other>"
// (receiver: the recorder's label, other: the other collider's object name).
inline std::vector<std::string> gLog;

class TriggerRecorder : public eng::Component {
public:
    explicit TriggerRecorder(std::string label = "") : label_(std::move(label)) {}
    std::function<void(eng::Collider2D*)> onEnter, onExit;
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        gLog.push_back(Label() + "+" + other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(eng::Collider2D* other) override {
        gLog.push_back(Label() + "-" + other->gameObject()->name);
        if (onExit) onExit(other);
    }
    std::string Label() const { return label_.empty() ? gameObject()->name : label_; }

private:
    std::string label_;
};

class TriggerFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // One frame of exactly the fixed step: Frames(n) runs n physics steps.
        eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(eng::Time::fixedDeltaTime()));
        gLog.clear();
    }
    void TearDown() override {
        test::EngineFixture::TearDown();
        gLog.clear();
    }

    static eng::GameObject* Circle(const std::string& name, eng::Vec2 pos, float radius) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<eng::CircleCollider2D>()->radius = radius;
        go->AddComponent<TriggerRecorder>();
        return go;
    }
    static eng::GameObject* Box(const std::string& name, eng::Vec2 pos, eng::Vec2 size, float angleDeg = 0) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles({0, 0, angleDeg});
        go->AddComponent<eng::BoxCollider2D>()->size = size;
        go->AddComponent<TriggerRecorder>();
        return go;
    }
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(gLog);
        return out;
    }
};

}  // namespace physics_test
