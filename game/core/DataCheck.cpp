/*
 * Turns a value that breaks its rule into an eng::DataError carrying the file, the full field
 * path, the expected range and the value found. The range methods differ only in the range they
 * build and share one helper for the test and the throw.
 */
#include "core/DataCheck.h"

#include <cmath>
#include <filesystem>

#include <type_traits>

namespace game {

namespace {
// The reader's own wording for a number outside its range.
template <class T>
void CheckRange(const DataCheck& c, const std::string& key, T v, eng::Range<T> r, const char* noun) {
    // Infinity lies above every minimum, so floating-point values need this test besides the
    // range; integers skip it.
    bool finite = true;
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(v);
    if (!finite || !r.Contains(v)) throw eng::DataError(c.file(), c.Join(key), eng::detail::RangeText(noun, r), eng::detail::Shown(v));
}
}  // namespace

void DataCheck::Finite(const std::string& key, float v) const {
    if (!std::isfinite(v)) throw eng::DataError(file_, Join(key), "a finite number", eng::detail::Shown(v));
}

void DataCheck::AtLeast(const std::string& key, float v, float min) const {
    CheckRange(*this, key, v, eng::AtLeast(min), "a number");
}

void DataCheck::Above(const std::string& key, float v, float min) const {
    CheckRange(*this, key, v, eng::Above(min), "a number");
}

void DataCheck::Within(const std::string& key, float v, float lo, float hi) const {
    CheckRange(*this, key, v, eng::Between(lo, hi), "a number");
}

void DataCheck::WithinInt(const std::string& key, long long v, long long lo, long long hi) const {
    CheckRange(*this, key, v, eng::Between(lo, hi), "an integer");
}

// Only the last extension is dropped, so "a.b.json" gives "a.b".
std::string DataCheck::AssetName(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

}  // namespace game
