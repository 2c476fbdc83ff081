#include "Ad/AnalyticsSaveData.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace game {
namespace {
template <class T>
T Whole(const nlohmann::json& j, const char* key) {
    const nlohmann::json& v = j.at(key);
    if (!v.is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        throw std::out_of_range(std::string("\"") + key + "\" is out of range");
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
        throw std::out_of_range(std::string("\"") + key + "\" is out of range");
    return static_cast<T>(n);
}
}  // namespace

void to_json(nlohmann::json& j, const AnalyticsSaveData& d) {
    j = nlohmann::json{{"firstOpenTime", d.firstOpenTime}, {"playMin", d.playMin}, {"playCount", d.playCount}};
}

void from_json(const nlohmann::json& j, AnalyticsSaveData& d) {
    if (!j.is_object()) throw std::invalid_argument("the record is not an object");
    d.firstOpenTime = Whole<int64_t>(j, "firstOpenTime");
    d.playMin = Whole<int32_t>(j, "playMin");
    d.playCount = Whole<int32_t>(j, "playCount");
}

}  // namespace game
