/*
 * Simulates particles and turns them into a mesh. A step first ages, moves and removes the live
 * particles and only then emits, so a new particle starts moving on the next step. Rate and bursts
 * both end in SpawnOne, which drops whatever exceeds maxParticles. Positions are kept in local or
 * world space, and BuildWorldMesh applies the transform to local ones only. emitting_ covers
 * emission alone, while playing_ also covers particles that outlive it.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/EffectRandom.h"

namespace eng {
namespace {
constexpr float kGravity = 9.81f;
// Accumulated emission this close below a whole particle still emits it (float frame times).
constexpr double kEmitSlack = 1e-6;
}  // namespace

ParticleSystem::ParticleSystem() { particleShape.segments = 12; }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Play() {
    // Calling Play while emitting leaves the cycle alone; after a Stop it restarts the cycle and
    // keeps particles still alive.
    if (!emitting_) {
        time_ = 0;
        emitAccumulator_ = 0;
        delayLeft_ = startDelay;
        burstDone_.assign(bursts.size(), 0);
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(StopBehavior behavior) {
    emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n; ++i) SpawnOne();
    if (!particles_.empty()) playing_ = true;
}

// Averages the x and y scale without their signs, so a mirrored object still gets a positive size:
// (3, -1) gives 2.
float ParticleSystem::Scale() const {
    Vec3 s = scalingMode == ScalingMode::Hierarchy ? transform()->lossyScale() : transform()->localScale();
    return (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec2 pos, dir;
    float arcRad = Mathf::Clamp(arc, 0.0f, 360.0f) * kDeg2Rad;
    if (emitterShape == EmitterShape::Circle) {
        float a = EffectRandom::Range(0.0f, arcRad);
        float inner = 1.0f - Mathf::Clamp01(radiusThickness);
        // The square root spreads particles evenly over the area. With radiusThickness 1, a draw
        // of 0.25 lands at half the radius, which encloses a quarter of the disc.
        float r = radius * std::sqrt(EffectRandom::Range(inner * inner, 1.0f));
        dir = {std::cos(a), std::sin(a)};
        pos = dir * r;
    } else {
        // The cone opens around +y; particles further out lean further out.
        float x = EffectRandom::Range(-1.0f, 1.0f) * Mathf::Clamp01(radiusThickness);
        float ang = coneAngle * x * kDeg2Rad;
        pos = {x * radius, 0};
        dir = {std::sin(ang), std::cos(ang)};
    }
    // Keeps life above zero, because BuildWorldMesh divides age by it.
    p.life = startLifetime > 0 ? startLifetime : 0.0001f;
    p.size = startSizeMax > startSize ? EffectRandom::Range(startSize, startSizeMax) : startSize;
    p.rotation = startRotation;
    p.color = startColor;
    if (simulationSpace == SimulationSpace::World) {
        Mat4 m = transform()->localToWorldMatrix();
        p.pos = m.MultiplyPoint({pos.x, pos.y, 0});
        // Normalizing removes the matrix's scale from the direction, so Scale() is applied to the
        // speed just once.
        Vec3 v = m.MultiplyVector({dir.x, dir.y, 0}).Normalized();
        p.velocity = v * (startSpeed * Scale());
        p.size *= Scale();
    } else {
        // Left unscaled here, since the matrix in BuildWorldMesh scales position, motion and size
        // together.
        p.pos = {pos.x, pos.y, 0};
        p.velocity = Vec3{dir.x, dir.y, 0} * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.pos += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        double step = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            // The part of the step past the delay still emits: 0.1 s left and a 0.25 s step leave
            // 0.15 s.
            step = delayLeft_ < 0 ? -delayLeft_ : 0;
            if (delayLeft_ < 0) delayLeft_ = 0;
        }
        // Splits a long step at cycle ends: at 4.9 s of 5, a 0.3 s step runs 0.1 s, wraps, then
        // runs 0.2 s.
        while (emitting_ && step > 1e-9) {
            double len = duration > 0 ? duration : 1e-3;
            double until = std::min(time_ + step, len);
            double used = until - time_;
            time_ = until;
            step -= used;
            // bursts is public and may change size in mid-cycle; counts already made are kept.
            if (burstDone_.size() != bursts.size()) burstDone_.resize(bursts.size(), 0);
            for (size_t i = 0; i < bursts.size(); ++i) {
                const Burst& b = bursts[i];
                while (b.cycles <= 0 || burstDone_[i] < b.cycles) {
                    // The interval's floor makes `at` advance, so a burst with cycles 0 still
                    // reaches the break below.
                    double at = b.time + static_cast<double>(burstDone_[i]) * std::max(b.interval, 1e-4f);
                    if (at > time_ + 1e-6 || at >= len + 1e-6) break;
                    ++burstDone_[i];
                    Emit(b.count);
                }
            }
            emitAccumulator_ += static_cast<double>(rateOverTime) * used;
            int n = static_cast<int>(std::floor(emitAccumulator_ + kEmitSlack));
            if (n > 0) {
                // The fraction carries over: rate 10 over 0.25 s gives 2.5, so two spawn and 0.5
                // waits. The slack can leave a tiny negative, hence the clamp.
                emitAccumulator_ -= n;
                if (emitAccumulator_ < 0) emitAccumulator_ = 0;
                for (int k = 0; k < n; ++k) SpawnOne();
            }
            if (time_ >= len) {
                if (loop) {
                    time_ = 0;
                    burstDone_.assign(bursts.size(), 0);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (!particles_.empty()) playing_ = true;
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildWorldMesh(WorldMesh& out, float /*pixelsPerUnit*/) {
    if (particles_.empty()) return;
    // The mesh may already hold vertices; the transform at the end starts from this index.
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    out.UseIndexed(nullptr);
    Color endTint = fadeOverLifetime ? endColor.WithAlpha(0) : endColor;
    for (const Particle& p : particles_) {
        float t = Mathf::Clamp01(p.age / p.life);
        Color tint = Color::Lerp(Color::White(), endTint, t);
        Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        if (c.a <= 0.001f) continue;
        // Size 2 with endSizeMultiplier 0.5 is drawn at 1.5 halfway through life.
        float s = p.size * Mathf::LerpUnclamped(1.0f, endSizeMultiplier, t);
        ShapeMesh::AppendIndexed(out.vertices, out.indices, particleShape, {p.pos.x, p.pos.y}, {s, s}, c);
    }
    out.Close();
    if (simulationSpace == SimulationSpace::Local) {
        Mat4 m = transform()->localToWorldMatrix();
        // Keeps the world position and rotation but takes only the object's own scale, leaving out
        // its parents'.
        if (scalingMode != ScalingMode::Hierarchy) {
            Vec3 ls = transform()->localScale();
            m = Mat4::TRS(transform()->position(), transform()->rotation(), ls);
        }
        out.Transform(m, first);
    }
}

}  // namespace eng
