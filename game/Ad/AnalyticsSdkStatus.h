// The analytics SDK's dependency-check result, as the analytics manager records it.
#pragma once

namespace game {

enum class AnalyticsSdkStatus { SUCCESS = 0, FAILED = 1 };

}  // namespace game
