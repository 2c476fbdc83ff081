// The start-up, advertising and analytics managers every game scene carries.
#pragma once

namespace game {

// Places the system manager (with the build's SDK settings), the advertising manager and the
// analytics manager at the scene root.
void BuildServiceManagers();

}  // namespace game
