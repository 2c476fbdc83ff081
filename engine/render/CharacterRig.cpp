#include "engine/render/CharacterRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/EffectRandom.h"
#include "engine/render/MeshMemo.h"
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

// `x` (0..1) rounded to the nearest of `steps` steps.
float RoundToStep(float x, int steps) {
    return std::round(x * static_cast<float>(steps)) / static_cast<float>(steps);
}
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

bool CharacterRig::CurrentPose(RigPose& pose, Color& tint, float& flash) const {
    if (!drawing_) return false;
    Animator* a = animator_.Get();
    State st = state();
    float nt = a ? a->normalizedTime() : 0.0f;
    switch (st) {
        case State::Idle: pose.motion = RigPose::Motion::Idle; break;
        case State::Run: pose.motion = RigPose::Motion::Run; break;
        case State::Attack: pose.motion = RigPose::Motion::Attack; break;
        case State::Dead: pose.motion = RigPose::Motion::Dead; break;
    }
    float cycle = st == State::Attack ? std::fmod(clock_ / kRunLength, 1.0f) : nt - std::floor(nt);
    // A loop's last step is its first.
    pose.cycle = std::fmod(RoundToStep(cycle, kCycleSteps), 1.0f);
    // The attack and the fall mean something only in their own states: elsewhere they stay at
    // zero, so they split no paintings.
    pose.attack = st == State::Attack ? RoundToStep(Mathf::Clamp01(nt), kOneShotSteps) : 0.0f;
    pose.fall = st == State::Dead ? RoundToStep(Mathf::Clamp01(nt), kOneShotSteps) : 0.0f;
    pose.running = a && a->GetBool(kRunningParam);
    pose.eyesClosed = eyesClosed();
    // Ambient motion follows the game clock, so every rig of a kind hovers and glows in step and
    // a crowd of them shares its paintings too.
    pose.time = drawing_->MovesWithTime()
                    ? static_cast<float>(std::round(Time::timeAsDouble() / kAmbientStep) * kAmbientStep)
                    : 0.0f;

    tint = color;
    // The fade of a falling body stays smooth: tints are applied per character, not painted.
    if (st == State::Dead) tint.a *= Mathf::LerpUnclamped(1.0f, 0.55f, Mathf::Clamp01(nt));
    flash = 0;
    if (blinkLeft_ > 0) {
        // Flicker: every other step the character lights up.
        int step = static_cast<int>((kBlinkTime - blinkLeft_) / kFlashStep);
        flash = step % 2 == 0 ? 0.75f : 0.0f;
    }
    return tint.a > 0;
}

void CharacterRig::PaintLocal(WorldMesh& out, const RigPose& pose, float flash) const {
    // Paint straight into the mesh: rigs are the bulk of a crowded field's vertices.
    out.UseIndexed(nullptr);
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    std::vector<DrawVertex>& verts = out.vertices;
    const RigDrawing& d = *drawing_;
    float pixel = d.height() / RigDrawing::kPixelsTall;
    RigPainter painter(verts, out.indices, pixel, d.outline());
    if (flash > 0) painter.SetFlash(Color::White(), flash);
    d.Paint(pose, painter);
    float bulk = d.bulk();
    if (bulk != 1.0f)
        for (size_t i = first; i < verts.size(); ++i) verts[i].pos.x *= bulk;
    out.Close();
}

void CharacterRig::BuildWorldMesh(WorldMesh& out, float /*pixelsPerUnit*/) {
    RigPose pose;
    Color tint;
    float flash = 0;
    if (!CurrentPose(pose, tint, flash)) return;
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    PaintLocal(out, pose, flash);
    out.Tint(tint, first);
    out.Transform(transform()->localToWorldMatrix(), first);
}

void CharacterRig::Render(const RenderContext& ctx) {
    RigPose pose;
    Color tint;
    float flash = 0;
    if (!CurrentPose(pose, tint, flash)) return;
    // Characters of one kind in the same pose (a wave that spawned together walks in step)
    // share one painting; each is only placed and tinted.
    static MeshMemo stillPoses(96);
    // Looks that move with the clock make a new painting every ambient step: they keep their own
    // memo, so their turnover never pushes out the shared poses of the others.
    static MeshMemo timedPoses(16);
    MeshMemo& poses = drawing_->MovesWithTime() ? timedPoses : stillPoses;
    // The drawing (by its id, never reused) and every field of the pose go into the key: a field
    // added to the pose must be added here too (the size below is there to make that hard to miss).
    static_assert(sizeof(RigPose) == 24, "new pose field: add it to the key");
    MeshMemo::Key key;
    key.Add(drawing_->id());
    key.Add(static_cast<uint32_t>(pose.motion) | static_cast<uint32_t>(pose.running) << 8 |
            static_cast<uint32_t>(pose.eyesClosed) << 16);
    key.Add(pose.cycle), key.Add(pose.attack), key.Add(pose.fall), key.Add(pose.time), key.Add(flash);
    const WorldMesh* local = poses.Find(key);
    if (!local) {
        WorldMesh* fresh = poses.Add(key);
        static WorldMesh scratch;
        if (!fresh) {
            scratch.Clear();
            fresh = &scratch;
        }
        PaintLocal(*fresh, pose, flash);
        if (fresh != &scratch) fresh->Pack();
        local = fresh;
    }
    ctx.SubmitLocal(*local, DrawMatrix(ctx), &tint);
}

bool CharacterRig::GetLocalBounds(Rect& out) const {
    if (!drawing_) return false;
    float reach = kReachPixels * drawing_->height() / RigDrawing::kPixelsTall;
    float rx = reach * std::max(1.0f, std::fabs(drawing_->bulk())), ry = reach;
    if (!std::isfinite(rx) || !std::isfinite(ry)) return false;
    out = {-rx, -ry, 2 * rx, 2 * ry};
    return true;
}

}  // namespace eng
