// A comet marker: a circle on the field that is also a typing target with a three-letter word of
// its own. Typed within its time limit, it calls down a meteor shower for seven seconds, comets
// landing at random inside half its circle; untyped, it simply goes away. Either way it tells its
// comet weapon when it ends, so the weapon can place the next one.
#pragma once

#include <memory>
#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"

namespace eng {
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class InputWordControl;
class LineCircleDraw;

class MagicEffectComet : public MagicEffectBase {
public:
    // Tag of the marker's object, by which the automatic typer finds markers.
    static constexpr const char* kCometAreaTag = "CometArea";
    // Seconds a meteor shower lasts.
    static constexpr float attackTime = 7.0f;
    // The quiet end of a shower, after the last comet may have been sent.
    static constexpr float kQuietTime = 0.5f;

    // A picture for the marker's sprite renderer: the sprite, or the shape drawn without one.
    struct Icon {
        std::shared_ptr<eng::Sprite> sprite;
        eng::Shape shape{eng::ShapeKind::Circle};
        eng::Color color = eng::Color::White();
    };

    // ---- template values --------------------------------------------------------------------
    // The marker's picture once its word has been typed.
    Icon completeIcon;
    // The comet template the shower sends.
    std::string cometBody;
    // The outline of the marker's circle.
    eng::Ref<LineCircleDraw> circleDraw;
    // Shown while the marker waits for its word, and during the shower (both sized by the range).
    eng::Ref<eng::GameObject> circleEffectWait;
    eng::Ref<eng::GameObject> circleEffectActive;
    // Seconds the word may stay untyped.
    float timeLimit = 5.0f;

    // Places the marker at `origin` with a circle of `range` and a shower of `rate` comets a minute.
    void AttackReady(eng::Vec3 origin, float range, float rate);
    // Begins the word (drawn one frame later), registers the marker for typing and starts the time limit.
    void Start() override;
    // A marker deals no contact damage, and no kill zone removes it.
    void ContactHit(eng::Collider2D* other) override;
    // Calls down the meteor shower (the marker's word has been typed).
    void StartAttack();

    // Whether the marker's word has been typed.
    bool IsComplete() const { return isComplete; }
    // Comets a minute of the marker's shower.
    float SpawnRate() const { return spawnRate; }
    // The marker's word state (found on its object at the start).
    InputWordControl* WordControl() const { return wordControl.Get(); }
    // The radius of the marker's circle (its range).
    float Range() const;
    // Seconds between two comets of a shower at `rate` a minute; endless for a rate that is not positive.
    static float SpawnInterval(float rate);

private:
    // Ends an untyped marker at its time limit.
    eng::Routine AttackTimeWait();
    // The shower: comets for six and a half seconds, half a second of quiet, then the end.
    eng::Routine AttackMain();
    // Sends one comet at once and then one every interval until it is stopped.
    eng::Routine SummonComet();
    // The completion handler of the marker's word.
    void WordComplete();
    // Tells the weapon the marker is over and removes the marker.
    void Finish();
    void ShowCircleEffects(bool waiting);

    eng::Ref<InputWordControl> wordControl;
    eng::Ref<eng::CircleCollider2D> circleCollider;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool isComplete = false;
    eng::RoutineHandle spawner;
    float spawnRate = 0;
    bool finished = false;
};

}  // namespace game
