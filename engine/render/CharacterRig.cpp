#include "engine/render/CharacterRig.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/EffectRandom.h"
#include "engine/render/RigArt.h"
#include "engine/render/RigPainter.h"

namespace eng {
namespace {
constexpr const char* kIdle = "Idle";
constexpr const char* kRun = "Run";
constexpr const char* kAttack = "Attack";
constexpr const char* kDead = "Dead";
constexpr const char* kRunningParam = "Running";
constexpr float kEyeShut = 0.12f;
constexpr float kFlashStep = 0.05f;
}  // namespace

const char* CharacterRig::StateName(State s) {
    switch (s) {
        case State::Idle: return kIdle;
        case State::Run: return kRun;
        case State::Attack: return kAttack;
        case State::Dead: return kDead;
    }
    return kIdle;
}

void CharacterRig::Awake() {
    Animator* a = GetComponent<Animator>();
    if (!a) a = gameObject()->AddComponent<Animator>();
    animator_ = a;
    SetupAnimator();
    nextEyeBlink_ = EffectRandom::Range(1.5f, 4.5f);
    if (pendingState_ >= 0) SetState(static_cast<State>(pendingState_));
    if (!pendingTrigger_.empty()) a->SetTrigger(pendingTrigger_);
    pendingState_ = -1;
    pendingTrigger_.clear();
}

void CharacterRig::SetupAnimator() {
    Animator* a = animator_.Get();
    if (!a || a->FindState(kIdle)) return;
    a->AddState(kIdle, kIdleLength, true);
    a->AddState(kRun, kRunLength, true);
    a->AddState(kAttack, kAttackLength, false);
    a->AddState(kDead, kDeadLength, false);
    for (const char* from : {kIdle, kRun, kAttack}) a->AddTriggerTransition(from, kAttack, kAttack);
    // After the attack, back to whatever the character was doing.
    Animator::Transition toRun;
    toRun.from = kAttack;
    toRun.to = kRun;
    toRun.hasExitTime = true;
    toRun.conditions.push_back({Animator::Condition::Kind::If, kRunningParam, 0});
    a->AddTransition(toRun);
    Animator::Transition toIdle = toRun;
    toIdle.to = kIdle;
    toIdle.conditions[0].kind = Animator::Condition::Kind::IfNot;
    a->AddTransition(toIdle);
}

void CharacterRig::SetState(State s) {
    Animator* a = animator_.Get();
    if (!a) {
        pendingState_ = static_cast<int>(s);
        return;
    }
    switch (s) {
        case State::Idle:
        case State::Run:
            a->SetBool(kRunningParam, s == State::Run);
            // A running attack finishes first and then returns to the new state by itself.
            if (a->IsInState(kAttack)) return;
            if (!a->IsInState(StateName(s))) a->Play(StateName(s));
            break;
        case State::Attack:
            PlayAttack();
            break;
        case State::Dead:
            a->ResetTrigger(kAttack);
            if (!a->IsInState(kDead)) a->Play(kDead);
            break;
    }
}

CharacterRig::State CharacterRig::state() const {
    Animator* a = animator_.Get();
    if (!a) return State::Idle;
    const std::string& n = a->currentStateName();
    if (n == kRun) return State::Run;
    if (n == kAttack) return State::Attack;
    if (n == kDead) return State::Dead;
    return State::Idle;
}

void CharacterRig::PlayAttack() { SetTrigger(kAttack); }

void CharacterRig::SetTrigger(const std::string& name) {
    if (Animator* a = animator_.Get()) a->SetTrigger(name);
    else pendingTrigger_ = name;
}

void CharacterRig::Blink() {
    blinkLeft_ = kBlinkTime;
    eyeShutLeft_ = std::max(eyeShutLeft_, kBlinkTime);
}

bool CharacterRig::blinking() const { return blinkLeft_ > 0; }
bool CharacterRig::eyesClosed() const { return eyeShutLeft_ > 0; }

void CharacterRig::Face(int direction) {
    Vec3 s = transform()->localScale();
    s.x = direction >= 0 ? std::fabs(s.x) : -std::fabs(s.x);
    transform()->SetLocalScale(s);
}

void CharacterRig::Update() {
    float dt = Time::deltaTime();
    clock_ += dt;
    if (blinkLeft_ > 0) blinkLeft_ = std::max(0.0f, blinkLeft_ - dt);
    if (eyeShutLeft_ > 0) eyeShutLeft_ = std::max(0.0f, eyeShutLeft_ - dt);
    nextEyeBlink_ -= dt;
    if (nextEyeBlink_ <= 0) {
        eyeShutLeft_ = std::max(eyeShutLeft_, kEyeShut);
        nextEyeBlink_ = EffectRandom::Range(2.0f, 5.0f);
    }
}

void CharacterRig::BuildWorldMesh(WorldMesh& out, float /*pixelsPerUnit*/) {
    Animator* a = animator_.Get();
    RigPose pose;
    State st = state();
    float nt = a ? a->normalizedTime() : 0.0f;
    switch (st) {
        case State::Idle: pose.motion = RigPose::Motion::Idle; break;
        case State::Run: pose.motion = RigPose::Motion::Run; break;
        case State::Attack: pose.motion = RigPose::Motion::Attack; break;
        case State::Dead: pose.motion = RigPose::Motion::Dead; break;
    }
    pose.cycle = nt - std::floor(nt);
    pose.attack = Mathf::Clamp01(nt);
    pose.fall = Mathf::Clamp01(nt);
    pose.running = a && a->GetBool(kRunningParam);
    if (st == State::Attack) pose.cycle = std::fmod(clock_ / kRunLength, 1.0f);
    pose.eyesClosed = eyesClosed();
    pose.time = clock_;

    Color tint = color;
    if (st == State::Dead) tint.a *= Mathf::LerpUnclamped(1.0f, 0.55f, pose.fall);
    if (tint.a <= 0) return;

    // Paint straight into the mesh: rigs are the bulk of a crowded field's vertices.
    out.Use(nullptr);
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    std::vector<DrawVertex>& verts = out.vertices;
    float pixel = look.height / RigArt::kPixelsTall;
    RigPainter painter(verts, pixel, look.outlineColor);
    if (blinkLeft_ > 0) {
        // Flicker: every other step the character lights up.
        int step = static_cast<int>((kBlinkTime - blinkLeft_) / kFlashStep);
        painter.SetFlash(Color::White(), step % 2 == 0 ? 0.75f : 0.0f);
    }
    RigArt::Paint(look, pose, painter);
    if (look.bulk != 1.0f)
        for (size_t i = first; i < verts.size(); ++i) verts[i].pos.x *= look.bulk;
    out.Close();
    out.Tint(tint, first);
    out.Transform(transform()->localToWorldMatrix(), first);
}

}  // namespace eng
