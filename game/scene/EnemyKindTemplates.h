// The templates of the enemy kinds with behaviour of their own, built in code around the shared
// enemy parts, with their values from assets/data/enemy_params.
//
//   "EnemyTank"          big armoured brute with a shield gauge over its health gauge
//   "EnemyGroupHead"     crowned leader; calls up "EnemyGroupChild" followers
//   "EnemyShatter"       crystal golem; bursts into "EnemyShatterChild" shards
//   "EnemyShatterChild"  crystal shard
//   "EnemySniper"        long-gun marksman; charges "SniperChargeEffect" at its muzzle and fires
//   "EnemySpiderAttack"  the sniper's shot: a small spider carrying its own word
//   "EnemySupporter"     haloed healer with a ringed link area; joins enemies with "SupporterLinkLine"
//   "SniperChargeEffect", "SupporterLinkLine"   the charge glow and the link line
#pragma once

namespace game {

// Template names of the kinds and their parts.
inline constexpr const char* kEnemyTankTemplate = "EnemyTank";
inline constexpr const char* kEnemyGroupHeadTemplate = "EnemyGroupHead";
inline constexpr const char* kEnemyGroupChildTemplate = "EnemyGroupChild";
inline constexpr const char* kEnemyShatterTemplate = "EnemyShatter";
inline constexpr const char* kEnemyShatterChildTemplate = "EnemyShatterChild";
inline constexpr const char* kEnemySniperTemplate = "EnemySniper";
inline constexpr const char* kEnemySpiderAttackTemplate = "EnemySpiderAttack";
inline constexpr const char* kEnemySupporterTemplate = "EnemySupporter";
inline constexpr const char* kSniperChargeEffectTemplate = "SniperChargeEffect";
inline constexpr const char* kSupporterLinkLineTemplate = "SupporterLinkLine";

// Radius in world units of the supporter's link area.
inline constexpr float kSupporterLinkRadius = 2.5f;

// Registers the tank, group head, shatter, sniper and supporter templates with their parts;
// safe to call more than once. The group head's followers come from RegisterEnemyTemplates.
void RegisterEnemyKindTemplates();

}  // namespace game
