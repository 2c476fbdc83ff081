// The volt mine: laid on an enemy, it drifts along its heading inside a circular trigger drawn
// as an outline and a ring of sparks. Half a second after it is laid it is armed, and the first
// enemy body that then enters its circle sets it off: the mine turns into an explosion that hits
// every enemy it touches. The mine itself deals no damage and kill zones do not stop it.
#pragma once

#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace game {

class LineCircleDraw;

class MagicEffectMineVolt : public MagicEffectBase {
public:
    // Seconds from laying the mine until it is armed.
    static constexpr float forActiveTime = 0.5f;
    // How much bigger than the trigger circle the spark ring is drawn.
    static constexpr float kRingMargin = 1.5f;

    // ---- template values --------------------------------------------------------------------
    // The explosion the mine turns into.
    std::string explosion;
    // The outline of the trigger circle.
    eng::Ref<LineCircleDraw> circleDraw;
    // The ring of sparks around the mine; it fades over the mine's life.
    eng::Ref<eng::ParticleSystem> circleParticle;
    // The mine's trigger circle (found on the mine's object when the template leaves it unset).
    eng::Ref<eng::CircleCollider2D> circleCollider;
    // The mine's body, lit up once it is armed, with its colours before and after.
    eng::Ref<eng::SpriteRenderer> bodyRenderer;
    eng::Color idleColor = eng::Color::White();
    eng::Color armedColor = eng::Color::White();

    // Lays the mine at `origin` heading `angle` degrees (counter-clockwise from straight up) with
    // a trigger circle of radius `range`; it is armed half a second later.
    void StartAttack(eng::Vec3 origin, float angle, float range);

    // Drifts one frame and counts down to arming.
    void Update() override;
    // An enemy body entering the armed mine's circle sets it off; everything else is ignored.
    void ContactHit(eng::Collider2D* other) override;

    // ---- state for the game and the tests ----------------------------------------------------
    // Whether the mine is armed.
    bool IsHitActive() const { return isHitActive; }
    // Seconds left until the mine is armed.
    float Timer() const { return timer; }

private:
    // Replaces the mine by its explosion.
    void Explode();

    float timer = 0;
    bool isHitActive = false;
};

}  // namespace game
