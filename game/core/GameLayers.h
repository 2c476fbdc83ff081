// The game's sorting layers, drawn in this order: the ground, the field's marks, the enemies, the
// effects over them, the player's side, the words and numbers over everything.
#pragma once

namespace game {

// Makes the game's layers the engine's sorting layers; cheap, and safe to call again.
void UseGameSortingLayers();

}  // namespace game
