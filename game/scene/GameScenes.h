// Registers the game's scenes and templates with the engine.
#pragma once

namespace game {

// Registers "GameMain", "TemplateSample" and every template the game builds from; safe to call more than once.
void RegisterGameScenes();

}  // namespace game
