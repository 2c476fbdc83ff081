// The "TemplateSample" scene: the advertising sample. An attack value and a sample enemy's
// health, an attack button, a reward button that waits for a rewarded advertisement, and the
// banner at the bottom; the enemy's defeat shows an interstitial. It carries the same start-up,
// advertising and analytics managers as "GameMain".
#pragma once

namespace game {

// The scene's name.
inline constexpr const char* kTemplateSampleScene = "TemplateSample";

// Builds the whole scene (the registered "TemplateSample" builder).
void BuildTemplateSampleScene();

}  // namespace game
