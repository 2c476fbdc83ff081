// What the game needs before it can start: its assets folder and a font. Each check says what
// is missing on standard error.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// Points the engine at the assets folder (`chosen` from --assets, or the first found of the
// usual places); false, after naming every folder searched, when none holds the game's data.
bool UseAssetsFolder(const std::string& chosen);
// False, after saying why, when no font can draw the game's text.
bool CheckFonts();
// False, after saying so, when the last scene load failed to build its scene.
bool CheckSceneBuilt();
// A seed of its own for this launch, from 0 to the largest the --seed option takes.
int64_t FreshSeed();

}  // namespace app
