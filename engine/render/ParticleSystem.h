// Simple particles: emitted over time and in bursts from a circle or cone, moving straight,
// fading and shrinking over their life, drawn as shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace eng {

class ParticleSystem : public Renderer {
public:
    enum class EmitterShape { Circle, Cone };
    enum class SimulationSpace { Local, World };
    enum class ScalingMode { Hierarchy, Local, Shape };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Burst {
        float time = 0;      // seconds into the cycle
        int count = 10;
        int cycles = 1;      // 0: every interval forever
        float interval = 0.01f;
    };

    // ---- main ----
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    // Random size between startSize and startSizeMax when startSizeMax > startSize.
    float startSizeMax = 0;
    float startRotation = 0;  // degrees
    Color startColor = Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Hierarchy;
    bool useUnscaledTime = false;

    // ---- emission ----
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;

    // ---- shape ----
    EmitterShape emitterShape = EmitterShape::Cone;
    float radius = 1.0f;
    // Fraction of the radius particles spawn in, from the rim inwards (0: on the rim, 1: anywhere).
    float radiusThickness = 1.0f;
    float coneAngle = 25.0f;  // degrees, cone half-angle around +y
    float arc = 360.0f;       // degrees of the circle used

    // ---- over lifetime ----
    Color endColor = Color::White();   // multiplies startColor at the end of life
    bool fadeOverLifetime = true;      // lerp towards endColor with alpha 0 at the end
    float endSizeMultiplier = 1.0f;

    // ---- look ----
    Shape particleShape{ShapeKind::Circle};

    ParticleSystem();

    // Starts emitting (from the beginning when stopped).
    void Play();
    // Stops emitting; live particles finish their lives unless asked to clear.
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear();
    // Emits n particles at once.
    void Emit(int n);
    // Advances the simulation by `dt` seconds (the per-frame step does this).
    void Simulate(float dt);
    // True from Play until stopped and every particle has died (or until a non-looping run ends).
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    void Awake() override;
    void Update() override;
    void BuildWorldMesh(WorldMesh& out, float pixelsPerUnit) override;

private:
    struct Particle {
        Vec3 pos;       // local or world, per simulationSpace
        Vec3 velocity;
        float age = 0, life = 1;
        float size = 1;
        float rotation = 0;
        Color color;
    };
    void SpawnOne();
    float Scale() const;

    std::vector<Particle> particles_;
    std::vector<int> burstDone_;
    double time_ = 0;  // double: burst times on the fixed frame time must land exactly
    float delayLeft_ = 0;
    double emitAccumulator_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace eng
