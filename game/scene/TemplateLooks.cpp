#include "scene/TemplateLooks.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AfterImage.h"
#include "engine/render/SpriteRenderer.h"

namespace {
std::span<const std::string_view> Names(const char* list) {
    // One list per enumeration, kept for the program's life.
    static std::vector<std::vector<std::string_view>> lists;
    return lists.emplace_back(eng::detail::SplitEnumNames(list));
}
}  // namespace

std::span<const std::string_view> eng::EnumNames<eng::ShapeKind>::names() {
    static const auto names = Names("None, Rect, Circle, Ring, Triangle, Diamond, Star, Capsule, RoundedRect");
    return names;
}
std::span<const std::string_view> eng::EnumNames<eng::ParticleSystem::EmitterShape>::names() {
    static const auto names = Names("Circle, Cone");
    return names;
}
std::span<const std::string_view> eng::EnumNames<eng::ParticleSystem::SimulationSpace>::names() {
    static const auto names = Names("Local, World");
    return names;
}
std::span<const std::string_view> eng::EnumNames<eng::ParticleSystem::ScalingMode>::names() {
    static const auto names = Names("Hierarchy, Local, Shape");
    return names;
}

namespace game {

using eng::AtLeast;

void ParticleLook::Read(eng::DataReader& r, ParticleLook& out) {
    r.Optional("loop", out.loop);
    r.Optional("duration", out.duration, AtLeast(0.0f));
    r.Optional("rateOverTime", out.rateOverTime, AtLeast(0.0f));
    r.Optional("burst", out.burst, AtLeast(0));
    r.Optional("maxParticles", out.maxParticles, AtLeast(1));
    r.Optional("startLifetime", out.startLifetime, AtLeast(0.0f));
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
    if (particleSegments > 0) ps.particleShape.segments = particleSegments;
    ps.SetSortingLayerName(layer);
    ps.sortingOrder = order;
}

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
    sr->size = size * scale;
    sr->color = color;
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

void AfterImageLook::Read(eng::DataReader& r, AfterImageLook& out) {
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
