/*
 * Turns the look definitions of object templates into engine components in two steps: Read fills a
 * struct from template data, then ApplyTo or AddTo copies the struct onto a particle system,
 * sprite renderer or after-image. Fields are read as optional over the struct's current values, so
 * a default-constructed look changes only where the file names a value. For bursts and segment
 * counts, 0 means leaving the component's own value alone, so those copies are conditional. The
 * name lists at the top give the spellings by which template files refer to the engine's render
 * enumerations.
 */
#include "scene/TemplateLooks.h"

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AfterImage.h"
#include "engine/render/SpriteRenderer.h"

namespace game::looks_detail {

namespace {
// The names of an enumerator list as written, split once and kept for the program's life.
std::span<const std::string_view> Names(const char* list) {
    // The keys view the caller's characters instead of copying them, so the list has to be a
    // string literal or other text that lives as long as the program.
    static std::map<std::string_view, std::vector<std::string_view>> lists;
    auto it = lists.find(list);
    // A std::map does not move its nodes, so spans handed out earlier stay valid when another list
    // is added.
    if (it == lists.end()) it = lists.emplace(list, eng::detail::SplitEnumNames(list)).first;
    return it->second;
}
}  // namespace

using PS = eng::ParticleSystem;
// A further enumeration needs a names() here and an eng::EnumNames specialisation in the header.
// The primary template only declares names(), so a forgotten definition surfaces at link time.
template <>
std::span<const std::string_view> RenderEnumNames<eng::ShapeKind>::names() {
    return Names("None, Rect, Circle, Ring, Triangle, Diamond, Star, Capsule, RoundedRect");
}
template <>
std::span<const std::string_view> RenderEnumNames<PS::EmitterShape>::names() { return Names("Circle, Cone"); }
template <>
std::span<const std::string_view> RenderEnumNames<PS::SimulationSpace>::names() { return Names("Local, World"); }
template <>
std::span<const std::string_view> RenderEnumNames<PS::ScalingMode>::names() { return Names("Hierarchy, Local, Shape"); }

}  // namespace game::looks_detail

namespace game {

using eng::AtLeast;

void ParticleLook::Read(eng::DataReader& r, ParticleLook& out) {
    r.Optional("loop", out.loop);
    r.Optional("duration", out.duration, AtLeast(0.0f));
    r.Optional("rateOverTime", out.rateOverTime, AtLeast(0.0f));
    r.Optional("burst", out.burst, AtLeast(0));
    r.Optional("maxParticles", out.maxParticles, AtLeast(1));
    r.Optional("startLifetime", out.startLifetime, AtLeast(0.0f));
    // Speed and gravity carry no range check, so negative values are accepted.
    r.Optional("startSpeed", out.startSpeed);
    r.Optional("startSize", out.startSize, AtLeast(0.0f));
    r.Optional("startSizeMax", out.startSizeMax, AtLeast(0.0f));
    r.Optional("endSizeMultiplier", out.endSizeMultiplier, AtLeast(0.0f));
    r.Optional("gravityModifier", out.gravityModifier);
    r.Optional("startColor", out.startColor);
    r.Optional("endColor", out.endColor);
    r.Optional("emitterShape", out.emitterShape);
    r.Optional("radius", out.radius, AtLeast(0.0f));
    r.Optional("radiusThickness", out.radiusThickness, eng::Between(0.0f, 1.0f));
    r.Optional("coneAngle", out.coneAngle, eng::Between(0.0f, 180.0f));
    r.Optional("scalingMode", out.scalingMode);
    r.Optional("simulationSpace", out.simulationSpace);
    r.Optional("particleKind", out.particleKind);
    r.Optional("particleThickness", out.particleThickness, eng::Between(0.0f, 1.0f));
    r.Optional("particleSegments", out.particleSegments, AtLeast(0));
    r.Optional("layer", out.layer);
    r.Optional("order", out.order);
}

void ParticleLook::ApplyTo(eng::ParticleSystem& ps) const {
    ps.loop = loop;
    ps.duration = duration;
    ps.rateOverTime = rateOverTime;
    // Replaces the burst list with a single entry at time 0: a burst of 20 becomes {0, 20, 1,
    // 0.01}. At 0 nothing is cleared, so a system that already has bursts keeps them.
    if (burst > 0) ps.bursts = {eng::ParticleSystem::Burst{0.0f, burst, 1, 0.01f}};
    ps.maxParticles = maxParticles;
    ps.startLifetime = startLifetime;
    ps.startSpeed = startSpeed;
    ps.startSize = startSize;
    ps.startSizeMax = startSizeMax;
    ps.endSizeMultiplier = endSizeMultiplier;
    ps.gravityModifier = gravityModifier;
    ps.startColor = startColor;
    ps.endColor = endColor;
    ps.emitterShape = emitterShape;
    ps.radius = radius;
    ps.radiusThickness = radiusThickness;
    ps.coneAngle = coneAngle;
    ps.scalingMode = scalingMode;
    ps.simulationSpace = simulationSpace;
    ps.particleShape = eng::Shape{particleKind};
    ps.particleShape.thickness = particleThickness;
    // A count of 0 keeps the one the new Shape starts with. Star points and inner ratio have no
    // field in this look, so star particles use the Shape defaults.
    if (particleSegments > 0) ps.particleShape.segments = particleSegments;
    ps.SetSortingLayerName(layer);
    ps.sortingOrder = order;
}

// The returned system can still be adjusted: the tornado trap overwrites the radius of its motes
// with reach times motesReach, so a radius in that file's motes has no effect.
eng::ParticleSystem* ParticleLook::AddTo(eng::GameObject* at) const {
    auto* ps = at->AddComponent<eng::ParticleSystem>();
    ApplyTo(*ps);
    return ps;
}

void ShapeLook::Read(eng::DataReader& r, ShapeLook& out) {
    r.Optional("kind", out.kind);
    r.Optional("thickness", out.thickness, eng::Between(0.0f, 1.0f));
    r.Optional("points", out.points, AtLeast(2));
    r.Optional("innerRatio", out.innerRatio, eng::Between(0.0f, 1.0f));
    r.Optional("segments", out.segments, AtLeast(0));
    r.Optional("size", out.size, AtLeast(0.0f));
    r.Optional("color", out.color);
    r.Optional("layer", out.layer);
    r.Optional("order", out.order);
}

eng::Shape ShapeLook::ToShape() const {
    eng::Shape s{kind};
    s.thickness = thickness;
    s.points = points;
    s.innerRatio = innerRatio;
    if (segments > 0) s.segments = segments;
    return s;
}

eng::SpriteRenderer* ShapeLook::AddTo(eng::GameObject* at, float scale) const {
    auto* sr = at->AddComponent<eng::SpriteRenderer>();
    sr->shape = ToShape();
    // A look of size 1 by 1 with a scale of 1.5 gives a renderer of 1.5 by 1.5. The definition
    // itself is unchanged, so one look can serve many objects.
    sr->size = size * scale;
    sr->color = color;
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

void AfterImageLook::Read(eng::DataReader& r, AfterImageLook& out) {
    // Zero is refused for both times. Read leniently, as RegisterTemplate does, an interval of 0
    // is logged and the default of 0.05 stays.
    r.Optional("interval", out.interval, eng::Above(0.0f));
    r.Optional("fadeTime", out.fadeTime, eng::Above(0.0f));
    r.Optional("tint", out.tint);
    r.Optional("layer", out.layer);
}

eng::AfterImage* AfterImageLook::AddTo(eng::GameObject* at) const {
    auto* trail = at->AddComponent<eng::AfterImage>();
    trail->interval = interval;
    trail->fadeTime = fadeTime;
    trail->tint = tint;
    trail->SetSortingLayerName(layer);
    trail->SetOn(false);
    return trail;
}

}  // namespace game
