// The templates of the enemy kinds with behaviour of their own, wired in code around the shared
// enemy parts; their values come from assets/templates/enemies (see EnemyTemplateDefs.h), each
// enemy's own from assets/data/enemy_params.
//
//   tank.json          the tanks: a shield gauge over the health gauge
//   group_head.json    the group heads and the child they call up
//   shatter.json       the shatters and the child each bursts into
//   sniper.json        the snipers, charging "SniperChargeEffect" at their muzzle, and their shot
//   supporter.json     the supporters with a ringed link area; they join enemies with "SupporterLinkLine"
//   "SniperChargeEffect", "SupporterLinkLine"   the charge glow and the link line
#pragma once

namespace game {

// Template names of the kinds' parts.
inline constexpr const char* kSniperChargeEffectTemplate = "SniperChargeEffect";
inline constexpr const char* kSupporterLinkLineTemplate = "SupporterLinkLine";

// Registers the tank, group head, shatter, sniper and supporter templates with their parts;
// safe to call more than once. The group head's child comes from RegisterEnemyTemplates.
void RegisterEnemyKindTemplates();

}  // namespace game
