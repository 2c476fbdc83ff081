#include "Ad/AnalyticsSaveData.h"

#include "engine/core/DataAssets.h"

namespace game {

void to_json(nlohmann::json& j, const AnalyticsSaveData& d) {
    j = nlohmann::json{{"firstOpenTime", d.firstOpenTime}, {"playMin", d.playMin}, {"playCount", d.playCount}};
}

void from_json(const nlohmann::json& j, AnalyticsSaveData& d) {
    // Missing, wrong-typed or out-of-range fields throw, so the save package sets the file aside.
    eng::DataReader r(j, "AnalyticsSaveData");
    r.Field("firstOpenTime", d.firstOpenTime);
    r.Field("playMin", d.playMin);
    r.Field("playCount", d.playCount);
    // No play writes these; a record holding them is damaged, not a record to go on counting.
    if (d.firstOpenTime < 0) r.Fail("firstOpenTime", "a time from 1970 on (0 or more)");
    if (d.playMin < 0) r.Fail("playMin", "0 or more minutes");
    if (d.playCount < 0) r.Fail("playCount", "0 or more plays");
}

}  // namespace game
