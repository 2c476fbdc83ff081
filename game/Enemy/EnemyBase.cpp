/*
 * Runs an enemy's life from its first word to its removal. Start ties it to its word and gauge,
 * and each later word setup runs Init again. Damage takes points off the shield or the health,
 * then either starts the death or shakes the rig and pauses the walk. Death and contact attack are
 * routines that may overlap; both end in Leave, where hasLeft lets only the first one count the
 * enemy down and destroy it. Whatever has to end with the walk subscribes to disableMoveAction.
 */
#include "Enemy/EnemyBase.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Enemy/DamegePopupEffect.h"
#include "Enemy/EnemyManager.h"
#include "Player/PlayerManager.h"
#include "core/SimpleMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace game {
namespace {

// Subtraction that stops at the int range instead of wrapping (a dying enemy keeps taking hits).
int32_t SaturatingSub(int32_t a, int32_t b) {
    // Worked out in 64 bits, where the difference of two int32 values cannot overflow: -2147483600
    // minus 100 is held at -2147483648 and does not wrap to a positive health.
    int64_t r = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// Priorities are drawn from 0 to 9998.
constexpr int32_t kPriorityEnd = 9999;

}  // namespace

// ---- engine steps ---------------------------------------------------------------------------

void EnemyBase::Start() {
    Init();
    wordControl = GetComponent<InputWordControl>();
    // The callbacks are subscribed before SetWordLevel, so anything it raises already reaches
    // them.
    if (InputWordControl* word = wordControl.Get()) {
        // Every new word (a re-entered one too) starts the enemy's per-word state afresh.
        word->OnSetupAction += [this] { Init(); };
        // A finished word puts the enemy on the player's target list, once per completed word.
        word->OnCompleteAction += [this] { PlayerManager::Instance()->targetEnemys.emplace_back(this); };
        word->SetWordLevel(level);
    }
    priority = eng::Random::Range(0, kPriorityEnd);
    if (eng::Canvas* c = canvas.Get()) c->SetWorldCamera(eng::Camera::main());
    if (eng::Slider* gauge = healthGauge.Get()) {
        // The full mark is the health held at this moment. Later updates set only the value, so
        // health raised after Start does not rescale the bar.
        gauge->SetMaxValue(static_cast<float>(health));
        gauge->SetValue(static_cast<float>(health));
    }
}

void EnemyBase::Update() {
    if (!isHit) return;
    eng::CharacterRig* rig = monster.Get();
    if (!rig) {
        isHit = false;
        return;
    }
    float t = eng::Time::time();
    if (t - startTime < shakeDuration) {
        // The offset is added to the stored rest position, not to the current one, so it does not
        // build up and stays within 0.1 on each axis.
        rig->transform()->SetLocalPosition(originalPos +
                                           eng::Vec3{magnitude * std::sin(10.0f * t), magnitude * std::sin(15.0f * t), 0});
    } else {
        isHit = false;
        rig->transform()->SetLocalPosition(originalPos);
    }
}

void EnemyBase::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!eng::IsAlive(other)) return;
    if (other->CompareTag(kBodyTag)) {
        // A body collider that is not an enemy's (a stray tag in the scene) has nothing to compare.
        EnemyBase* enemy = other->GetComponent<EnemyBase>();
        if (!enemy) return;
        // Both enemies may get this event, but only the lower priority dims: of 3 and 7 it is 3.
        // With equal numbers neither does.
        if (priority < enemy->priority)
            if (InputWordControl* word = wordControl.Get()) word->HalfAlpha();
    } else if (other->CompareTag(kNoEntryTag)) {
        eng::Vec3 p = transform()->position();
        transform()->SetPosition({p.x, p.y - kNoEntryPush, p.z});
    }
}

void EnemyBase::OnTriggerExit2D(eng::Collider2D* other) {
    if (!eng::IsAlive(other) || !other->CompareTag(kBodyTag)) return;
    if (InputWordControl* word = wordControl.Get()) word->NoAlpla();
}

void EnemyBase::OnDestroy() {
    if (OnDestroyAction.HasSubscribers()) OnDestroyAction.Invoke();
    eng::Log("destroy");
}

// ---- operations -----------------------------------------------------------------------------

bool EnemyBase::Damage(bool critical, float damage) {
    DamegePopupEffect* popup = nullptr;
    // Taken before the invincibility test because both outcomes show a number; an invincible enemy
    // shows 0.
    if (!damagePopup.empty()) popup = DamegePopupEffect::Take(damagePopup);

    if (invincibleFlag) {
        if (popup) popup->Execute(0, Position(), false);
        return false;
    }

    // A hit never heals: negative (or NaN) damage counts as none.
    float dealt = (damage > 0) ? damage : 0.0f;
    if (popup) popup->Execute(dealt, Position(), critical);

    int32_t n = eng::Mathf::SaturateToInt(dealt);
    if (shield > 0) {
        // What the shield cannot hold is lost; the health is untouched.
        shield = SaturatingSub(shield, n);
        if (shield <= 0) ShowHealthGauge();
    } else {
        health = SaturatingSub(health, n);
        ShowHealthGauge();
    }

    // Runs before the death test, so subscribers also hear of the killing hit and already see the
    // reduced shield or health.
    if (OnDamageAction.HasSubscribers()) OnDamageAction.Invoke();

    // Zero still counts as alive: health 10 hit for 10 stays at 0, and the next point kills.
    // Further hits on a dying enemy return true again, while DeadOut ignores the repeat.
    if (health < 0) {
        DeadOut();
        return true;
    }

    eng::CharacterRig* rig = monster.Get();
    if (!rig || !rig->gameObject()->activeInHierarchy()) return false;
    eng::Log("hit");
    rig->Blink();
    // Holds the walk where it is; HitRecovery lets it go on after shakeDuration.
    eng::tween::Pause(transform());
    StartCoroutine(HitRecovery());
    // A hit during a running shake keeps the rest position, so repeated hits cannot walk the
    // picture away from the enemy's colliders.
    if (!isHit) originalPos = rig->transform()->localPosition();
    // Each hit restarts the shake's clock: hits at 0 and 0.3 seconds keep it going until 0.8.
    startTime = eng::Time::time();
    isHit = true;
    return false;
}

void EnemyBase::PlayHitEffect(eng::Vec3 pos) {
    if (invincibleFlag || damageEffect.empty()) return;
    eng::GameObject* effect = eng::Templates::Instantiate(damageEffect);
    if (!effect) return;
    effect->transform()->SetPosition(pos);
    effect->name = fmt::format("{0} @ {1}", damageEffect, enemyID);
}

void EnemyBase::Attack() {
    // The handle blocks a second start until Init clears it, which it does only once the routine
    // has ended.
    if (attackRoutine) return;
    attackRoutine = StartCoroutine(AttackAction());
}

void EnemyBase::MoveStop() {
    stopFlag = true;
    if (disableMoveAction.HasSubscribers()) disableMoveAction.Invoke();
}

void EnemyBase::DeadOut() {
    if (deadRoutine) return;
    deadRoutine = StartCoroutine(DeadAction());
}

void EnemyBase::Turn(int direction) {
    eng::CharacterRig* rig = monster.Get();
    if (!rig) return;
    eng::Vec3 s = rig->transform()->localScale();
    // Sets the sign on the absolute width, so turning twice the same way does not flip the rig
    // back: 0.8 with direction -1 gives -0.8 each time.
    s.x = direction >= 0 ? std::fabs(s.x) : -std::fabs(s.x);
    rig->transform()->SetLocalScale(s);
}

bool EnemyBase::MoveIsRight(eng::Vec3 origin, eng::Vec3 target) {
    // True makes Walk face the rig left, despite the name.
    return SimpleMath::GetAimAngleForTop(origin, target) < 180.0f;
}

// Leaves the gauge alone. Start reads the health for the gauge's maximum, so a copy made before
// Start also sets the full mark.
void EnemyBase::ParamaterCopy(const EnemyBase& enemy) {
    health = enemy.health;
    shield = enemy.shield;
    damage = enemy.damage;
    speed = enemy.speed;
    exp = enemy.exp;
}

void EnemyBase::Init() {
    isHit = false;
    stopFlag = false;
    // A new word also ends invincibility, so whoever granted it has to set it again. Health,
    // shield and hasLeft carry over.
    invincibleFlag = false;
    // A new word lets a later death or contact start anew, but a death or attack that is still
    // running is not started a second time (it would pay or hit twice).
    if (!deadRoutine.IsRunning()) deadRoutine.Reset();
    if (!attackRoutine.IsRunning()) attackRoutine.Reset();

    if (!monster) {
        eng::LogError("モンスターオブジェクトがアタッチされていません");
        eng::DebugBreak();
    }
    if (!canvas) {
        eng::LogError("キャンバスオブジェクトがアタッチされていません");
        eng::DebugBreak();
    }
    if (!healthGauge) {
        eng::LogError("ヘルスゲージオブジェクトがアタッチされていません");
        eng::DebugBreak();
    }
    if (eng::CharacterRig* rig = monster.Get()) rig->SetState(eng::CharacterRig::State::Run);
}

void EnemyBase::RegisterTypingTarget() {
    PlayerKeyTypeControl::Instance()->AddCheckTarget(gameObject());
    eng::Ref<eng::GameObject> self = gameObject();
    // Adds one subscription per call, which is why a creator calls this just once.
    OnDestroyAction += [self] {
        // Runs while this enemy is being destroyed: its handle already reads empty, but the object
        // is still there to be matched against its registration.
        if (PlayerKeyTypeControl::Existing()) PlayerKeyTypeControl::Instance()->RemoveCheckTarget(self.Unchecked());
    };
}

// ---- properties -----------------------------------------------------------------------------

InputWordControl* EnemyBase::WordControl() {
    // Looks the component up itself, because creators may ask for it before Start has run.
    if (!wordControl) wordControl = GetComponent<InputWordControl>();
    return wordControl.Get();
}

std::string EnemyBase::LastWord() {
    InputWordControl* word = WordControl();
    return word ? word->LastWord() : std::string();
}

eng::Vec3 EnemyBase::Position() const { return transform()->position(); }

// ---- the walk -------------------------------------------------------------------------------

void EnemyBase::Walk() {
    PlayerManager* player = PlayerManager::Instance();
    // Here speed is a duration: 10 means ten seconds whatever the distance, so a larger value
    // walks more slowly.
    eng::tween::Move(transform(), player->position(), speed).SetEase(eng::Ease::Linear);
    // The facing takes a fresh aim point, as every read of the player's aim does.
    Turn(MoveIsRight(transform()->localPosition(), player->position()) ? -1 : 1);
    disableMoveAction += [this] { KillMoveTweens(); };
    disableMoveAction += [this] {
        if (InputWordControl* word = wordControl.Get()) word->TweenKill();
    };
}

void EnemyBase::StopWalking() {
    stopFlag = true;
    if (disableMoveAction.HasSubscribers()) disableMoveAction.Invoke();
    // Ends the tweens even when Walk never ran and so subscribed nothing.
    KillMoveTweens();
}

void EnemyBase::KillMoveTweens() { eng::tween::Kill(transform()); }

namespace {
// Draws `child` with `parent`'s drawing, scaled to the height of the child's own.
void TakeLook(eng::CharacterRig* child, const eng::CharacterRig* parent) {
    if (!child || !parent || !parent->drawing()) return;
    // A child 1 high and a parent 2 high give 0.5. The ratio is taken before the drawing is
    // swapped, while the child's height is still its own.
    float k = child->height() / parent->height();
    child->SetDrawing(parent->drawing());
    child->transform()->SetLocalScale(child->transform()->localScale() * k);
}
}  // namespace

EnemyBase* EnemyBase::CreateChildEnemy(const std::string& templateName, eng::Vec3 position, bool takeNewId) {
    eng::GameObject* go = eng::Templates::Instantiate(templateName);
    if (!go) return nullptr;
    EnemyBase* enemy = go->GetComponent<EnemyBase>();
    if (!enemy) {
        eng::LogError("{}: child template \"{}\" builds no enemy", gameObject()->name, templateName);
        eng::Destroy(go);
        return nullptr;
    }
    go->transform()->SetPosition(position);
    TakeLook(enemy->monster.Get(), monster.Get());
    // The word and the number are settled first, so the manager and the keyboard receive a
    // complete enemy.
    if (InputWordControl* word = enemy->WordControl()) word->Setup();
    EnemyManager* manager = EnemyManager::Instance();
    if (takeNewId) enemy->SetEnemyID(manager->GetEnemyID());
    manager->AddEnemy(enemy);
    enemy->RegisterTypingTarget();
    return enemy;
}

// ---- routines -------------------------------------------------------------------------------

eng::Routine EnemyBase::DeadAction() {
    // Kills the walk for good, so a HitRecovery still waiting has no walk left to resume.
    KillMoveTweens();
    if (eng::CharacterRig* rig = monster.Get()) rig->SetState(eng::CharacterRig::State::Dead);
    if (InputWordControl* word = wordControl.Get()) {
        word->TweenKill();
        word->SetActive(false);
    }
    if (OnDeadAction.HasSubscribers()) OnDeadAction.Invoke();

    co_await eng::WaitForSeconds(kDeadTime);
    // A contact attack that ended first has already taken the enemy away, without a reward.
    if (hasLeft) co_return;

    if (!deadEffect.empty())
        if (eng::GameObject* effect = eng::Templates::Instantiate(deadEffect)) effect->transform()->SetPosition(Position());
    PlayerManager* player = PlayerManager::Instance();
    player->EnemyKilled(exp);
    InputWordControl* word = wordControl.Get();
    // An enemy without a word counts as perfect input.
    if (!word || word->IsPerfect()) {
        eng::Log("perfect");
        player->SetPerfectInputCount(player->PerfectInputCount() + 1);
    } else {
        eng::Log("miss");
        player->SetMissInputCount(player->MissInputCount() + 1);
    }
    Leave();
}

eng::Routine EnemyBase::AttackAction() {
    // Switched off first, so nothing finds the enemy through this collider during the attack.
    if (eng::CircleCollider2D* hit = hitAreaCollider.Get()) hit->SetEnabled(false);
    if (disableMoveAction.HasSubscribers()) disableMoveAction.Invoke();
    if (eng::CharacterRig* rig = monster.Get()) rig->SetTrigger("Attack");
    if (InputWordControl* word = wordControl.Get()) word->SetActive(false);

    co_await eng::WaitForSeconds(kAttackHitTime);
    PlayerManager::Instance()->Damage(damage, transform()->localPosition());

    // The attack leaves 1.5 seconds after it began. A death begun at 0.8 ends at 1.3 and pays its
    // reward; one begun at 1.2 would end at 1.7, after the enemy has gone, and pays nothing.
    co_await eng::WaitForSeconds(kAttackLeaveTime);
    Leave();
}

eng::Routine EnemyBase::HitRecovery() {
    co_await eng::WaitForSeconds(shakeDuration);
    eng::tween::Play(transform());
}

void EnemyBase::ShowHealthGauge() {
    eng::Slider* gauge = healthGauge.Get();
    if (!gauge) return;
    if (!gauge->gameObject()->activeSelf()) gauge->gameObject()->SetActive(true);
    gauge->SetValue(static_cast<float>(health));
}

void EnemyBase::Leave() {
    // Without this test an enemy that dies while attacking could lower its kind's live count
    // twice.
    if (hasLeft) return;
    hasLeft = true;
    EnemyManager::Instance()->EnemyCountDown(enemyType);
    eng::Destroy(gameObject());
}

}  // namespace game
