// The analytics save record, stored whole under "AnalyticsSaveData" through the save-data package.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace game {

struct AnalyticsSaveData {
    // When the game was first opened, in Unix seconds.
    int64_t firstOpenTime = 0;
    // The usage minutes of the last first-day report.
    int32_t playMin = 0;
    // How many plays have been started: one for every load of a scene with the analytics manager,
    // the first at launch and one more for every PLAY AGAIN, which loads the game scene anew.
    int32_t playCount = 0;
};

void to_json(nlohmann::json& j, const AnalyticsSaveData& d);
// Throws on a missing field, a non-integer, a value out of its type's range or a negative value
// (the save-data package then sets the file aside).
void from_json(const nlohmann::json& j, AnalyticsSaveData& d);

}  // namespace game
