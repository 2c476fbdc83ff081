// One beam of a jacks field: a textured line from the field's centre to an enemy inside it,
// scrolling along its length and swelling and shrinking in width, that hits its enemy one frame
// after it appears and then every half second. The line and its two end decorations hang under
// the beam; the beam goes with its enemy.
#pragma once

#include <memory>
#include <string>

#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class GameObject;
class LineRenderer;
}  // namespace eng

namespace game {

class EnemyBase;

class MagicEffectJacksFieldBeam : public MagicEffectBase {
public:
    // ---- template values --------------------------------------------------------------------
    // Template of the object carrying the beam's line renderer.
    std::string beamLineRendererPrefab;
    // Templates of the decorations at the field's end and at the enemy's end (each optional).
    std::string beamStartPrefab;
    std::string beamEndPrefab;
    // Options of the beam's look that nothing reads.
    bool beamCollides = true;
    float beamLength = 100;
    float beamEndOffset = 0;
    // Texture widths per second the line's texture scrolls.
    float textureScrollSpeed = 0;
    // World units per repeat of the line's texture.
    float textureLengthScale = 1;
    // Peak width of the swell as a multiple of the line's own width.
    float widthMultiplier = 1.5f;
    // Change of the swell's phase per second.
    float pulseSpeed = 1;
    // Local scale of the line object and of both decorations.
    eng::Vec3 scale{1, 1, 1};
    // Played with every hit.
    std::shared_ptr<eng::AudioClip> attackSE;

    // Seconds between hits.
    static constexpr float attackInterval = 0.5f;

    // Draws the beam from `origin` to `enemy` and starts hitting it; stays inert without a line.
    void StartAttack(eng::Vec3 origin, EnemyBase* enemy);
    // Creates the line object and its decorations under the beam.
    void SpawnBeam();
    // Removes the line, the decorations and the beam itself.
    void DespawnBeam();

    // Starts the beam's own lifespan.
    void Start() override;
    // Removes the beam once its enemy is gone.
    void Update() override;
    // Lays the line and decorations on the enemy, scrolls the texture and swells the width.
    void FixedUpdate() override;

    // ---- state for the game and the tests ----------------------------------------------------
    // The enemy the beam holds (null once it is gone).
    EnemyBase* Enemy() const { return enemy1.Get(); }
    // The line renderer of the line object (null when no line was made or it is gone).
    eng::LineRenderer* Line() const { return line.Get(); }
    // The line object and the two decorations (null when absent).
    eng::GameObject* BeamObject() const { return beam.Get(); }
    eng::GameObject* BeamStart() const { return beamStart.Get(); }
    eng::GameObject* BeamEnd() const { return beamEnd.Get(); }
    // The line's own width and the peak width of the swell.
    float OriginalWidth() const { return originalWidth; }
    float CustomWidth() const { return customWidth; }
    // The swell's phase (0 to 1) and whether it is rising.
    float LerpValue() const { return lerpValue; }
    bool PulseExpanding() const { return pulseExpanding; }

private:
    // Hits the enemy one frame after the start and then every attackInterval while it exists.
    eng::Routine AttackLoop();
    // Creates a copy of a decoration template under the line object (null when none is set).
    eng::GameObject* SpawnDecoration(const std::string& templateName);

    eng::Ref<eng::GameObject> beamStart;
    eng::Ref<eng::GameObject> beamEnd;
    eng::Ref<eng::GameObject> beam;
    eng::Ref<eng::LineRenderer> line;
    float customWidth = 0;
    float originalWidth = 0;
    float lerpValue = 0;
    bool pulseExpanding = true;
    eng::Ref<EnemyBase> enemy1;
    eng::RoutineHandle attackRoutine;
};

}  // namespace game
