#include "core/DataCheck.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

namespace game {

void DataCheck::Finite(const std::string& key, float v) const {
    Require(std::isfinite(v), key, "a finite number");
}

void DataCheck::AtLeast(const std::string& key, float v, float min) const {
    Require(std::isfinite(v) && v >= min, key, fmt::format("a number of at least {}, got {}", min, v));
}

void DataCheck::Above(const std::string& key, float v, float min) const {
    Require(std::isfinite(v) && v > min, key, fmt::format("a number above {}, got {}", min, v));
}

void DataCheck::Within(const std::string& key, float v, float lo, float hi) const {
    Require(std::isfinite(v) && v >= lo && v <= hi, key, fmt::format("a number from {} to {}, got {}", lo, hi, v));
}

void DataCheck::WithinInt(const std::string& key, long long v, long long lo, long long hi) const {
    Require(v >= lo && v <= hi, key, fmt::format("an integer from {} to {}, got {}", lo, hi, v));
}

std::string DataCheck::AssetName(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace game
