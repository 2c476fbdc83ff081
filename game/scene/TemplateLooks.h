// How the pieces of an object template look, as designer data: a particle preset, a flat shape,
// an after-image trail and a one-shot burst. Each is a definition read from a template file
// (through the engine's reader) whose defaults stand here, and applied to the component a
// builder adds; the builder decides only where the piece hangs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/DataReader.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shape.h"

namespace game::looks_detail {
// The names of one of the engine's render enumerations, as template files write them.
template <class E>
struct RenderEnumNames {
    static constexpr bool known = true;
    static std::span<const std::string_view> names();
};
}  // namespace game::looks_detail

// The engine's render enumerations, read by name in template files.
template <>
struct eng::EnumNames<eng::ShapeKind> : game::looks_detail::RenderEnumNames<eng::ShapeKind> {};
template <>
struct eng::EnumNames<eng::ParticleSystem::EmitterShape>
    : game::looks_detail::RenderEnumNames<eng::ParticleSystem::EmitterShape> {};
template <>
struct eng::EnumNames<eng::ParticleSystem::SimulationSpace>
    : game::looks_detail::RenderEnumNames<eng::ParticleSystem::SimulationSpace> {};
template <>
struct eng::EnumNames<eng::ParticleSystem::ScalingMode>
    : game::looks_detail::RenderEnumNames<eng::ParticleSystem::ScalingMode> {};

namespace eng {
class AfterImage;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

// A particle system's settings. Unset fields keep the particle system's own defaults (repeated
// here so a preset reads as a whole); `burst` above 0 throws that many particles at the start of
// each cycle (with "loop": false and "rateOverTime": 0, a one-shot burst). Particles are drawn
// as `particleKind` (a ring's band `particleThickness`, `particleSegments` pieces when above 0).
struct ParticleLook {
    bool loop = true;
    float duration = 5.0f;
    float rateOverTime = 10.0f;
    int32_t burst = 0;
    int32_t maxParticles = 1000;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float startSizeMax = 0;
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0;
    eng::Color startColor = eng::Color::White();
    eng::Color endColor = eng::Color::White();
    eng::ParticleSystem::EmitterShape emitterShape = eng::ParticleSystem::EmitterShape::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    float coneAngle = 25.0f;
    eng::ParticleSystem::ScalingMode scalingMode = eng::ParticleSystem::ScalingMode::Hierarchy;
    eng::ParticleSystem::SimulationSpace simulationSpace = eng::ParticleSystem::SimulationSpace::Local;
    eng::ShapeKind particleKind = eng::ShapeKind::Circle;
    float particleThickness = 0.2f;
    int32_t particleSegments = 0;
    std::string layer = "Default";
    int32_t order = 0;

    static void Read(eng::DataReader& r, ParticleLook& out);
    // Sets the look on a particle system.
    void ApplyTo(eng::ParticleSystem& ps) const;
    // A new particle system with this look on `at`.
    eng::ParticleSystem* AddTo(eng::GameObject* at) const;
};

// A flat shape: its kind (a ring's band thickness, a star's points and inner ratio, the segments
// of a round one when above 0), size, colour, and where it sorts.
struct ShapeLook {
    eng::ShapeKind kind = eng::ShapeKind::Circle;
    float thickness = 0.2f;
    int32_t points = 5;
    float innerRatio = 0.45f;
    int32_t segments = 0;
    eng::Vec2 size{1, 1};
    eng::Color color = eng::Color::White();
    std::string layer = "Default";
    int32_t order = 0;

    static void Read(eng::DataReader& r, ShapeLook& out);
    eng::Shape ToShape() const;
    // The shape drawn on `at`; `scale` multiplies its size (for looks measured in a template's own units).
    eng::SpriteRenderer* AddTo(eng::GameObject* at, float scale = 1.0f) const;
};

// A trail of fading copies of what an object draws.
struct AfterImageLook {
    float interval = 0.05f;
    float fadeTime = 0.3f;
    eng::Color tint{0.6f, 0.8f, 1.0f, 0.6f};
    std::string layer = "Effect";

    static void Read(eng::DataReader& r, AfterImageLook& out);
    // A trail with this look on `at`, switched off.
    eng::AfterImage* AddTo(eng::GameObject* at) const;
};

}  // namespace game
