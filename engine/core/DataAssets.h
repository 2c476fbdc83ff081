// Designer-authored data assets loaded from JSON: one shared instance per id, references by id.
//
// A data type T provides
//     static constexpr const char* kFolder = "weapons";          // assets/data/<folder>/<id>.json
//     static void Read(DataReader& r, T& out);                   // r.Field("Name", out.Name) ...
// and is fetched with DataAssets::Get<T>("mana_bullet"). A broken file is logged with its file
// name, field and what was expected, and Get returns null so play goes on without it.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Resources.h"

namespace eng {

// Thrown by the reader; carries the file, the field path and what was expected.
struct DataError : std::runtime_error {
    DataError(const std::string& file, const std::string& field, const std::string& expected)
        : std::runtime_error(file + ": field \"" + field + "\": expected " + expected),
          file(file), field(field), expected(expected) {}
    std::string file, field, expected;
};

class DataReader;

// Reads typed fields out of one JSON object, naming the file and field path on error.
class DataReader {
public:
    DataReader(const nlohmann::json& j, std::string file, std::string path = "")
        : j_(j), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& json() const { return j_; }
    const std::string& file() const { return file_; }
    bool Has(const std::string& key) const { return j_.is_object() && j_.contains(key); }
    // Required field.
    template <class T>
    void Field(const std::string& key, T& out) const {
        if (!Has(key)) Fail(key, "a value (field missing)");
        ReadValue(j_.at(key), Join(key), out);
    }
    // Optional field: left at its default when absent.
    template <class T>
    void Optional(const std::string& key, T& out) const {
        if (Has(key)) ReadValue(j_.at(key), Join(key), out);
    }
    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const {
        throw DataError(file_, Join(key), expected);
    }
    DataReader Child(const std::string& key) const {
        if (!Has(key) || !j_.at(key).is_object()) Fail(key, "an object");
        return DataReader(j_.at(key), file_, Join(key));
    }
    std::string Join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    template <class T>
    void ReadValue(const nlohmann::json& v, const std::string& path, T& out) const;

private:
    const nlohmann::json& j_;
    std::string file_;
    std::string path_;
};

namespace detail {
template <class T, class = void>
struct HasRead : std::false_type {};
template <class T>
struct HasRead<T, std::void_t<decltype(T::Read(std::declval<DataReader&>(), std::declval<T&>()))>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
// Whether a JSON integer fits T without wrapping.
template <class T>
bool FitsInteger(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    const int64_t i = v.get<int64_t>();
    if constexpr (std::is_signed_v<T>)
        return i >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
               i <= static_cast<int64_t>(std::numeric_limits<T>::max());
    else
        return i >= 0 && static_cast<uint64_t>(i) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class DataAssets {
public:
    // The shared instance of asset `id` of type T, loaded on first use; null when missing or broken.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& id);
    // Every asset of type T in its folder, sorted by id; broken ones are logged and skipped.
    template <class T>
    static std::vector<std::shared_ptr<T>> All();
    // Drops every cached instance (the next Get reloads from disk).
    static void Clear();
    static std::filesystem::path PathOf(const std::string& folder, const std::string& id) {
        return Resources::Root() / "data" / folder / (id + ".json");
    }
    static void ReportError(const std::string& what);
    // Parses the text of a JSON file (a byte-order mark is dropped). A number too large for a
    // double throws DataError naming `file` and the number's field; a syntax error throws
    // nlohmann's parse_error.
    static nlohmann::json ParseJson(const std::string& text, const std::string& file);

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
    static std::map<std::pair<std::type_index, std::string>, bool>& Failed();
};

template <class T>
void DataReader::ReadValue(const nlohmann::json& v, const std::string& path, T& out) const {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw DataError(file_, path, "true or false");
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using I = std::underlying_type_t<T>;
        if (!v.is_number_integer() || !detail::FitsInteger<I>(v))
            throw DataError(file_, path, "an integer enumeration value");
        out = static_cast<T>(v.get<I>());
    } else if constexpr (std::is_integral_v<T>) {
        // Read as it stands, never wrapped: 4294967297 is no 32-bit 1.
        if (!v.is_number_integer() || !detail::FitsInteger<T>(v))
            throw DataError(file_, path, "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                             std::to_string(std::numeric_limits<T>::max()));
        out = v.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) throw DataError(file_, path, "a number");
        const double d = v.get<double>();
        if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
            throw DataError(file_, path, "a number within the range of a float (about 3.4e38 either way), got " + v.dump());
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw DataError(file_, path, "a string");
        out = v.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) throw DataError(file_, path, "an array");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) ReadValue(v[i], path + "[" + std::to_string(i) + "]", out[i]);
    } else if constexpr (IsSharedPtr<T>::value) {
        // A reference to another asset, by id; null stays empty.
        using U = typename T::element_type;
        if (v.is_null()) { out.reset(); return; }
        if (!v.is_string()) throw DataError(file_, path, "the id of a " + std::string(U::kFolder) + " asset");
        out = DataAssets::Get<U>(v.get<std::string>());
        if (!out) throw DataError(file_, path, "an existing " + std::string(U::kFolder) + " asset id, got \"" + v.get<std::string>() + "\"");
    } else if constexpr (HasRead<T>::value) {
        if (!v.is_object()) throw DataError(file_, path, "an object");
        DataReader r(v, file_, path);
        T::Read(r, out);
    } else {
        static_assert(sizeof(T) == 0, "no JSON reader for this type");
    }
}

template <class T>
std::shared_ptr<T> DataAssets::Get(const std::string& id) {
    auto key = std::make_pair(std::type_index(typeid(T)), id);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    if (Failed().count(key)) return nullptr;
    auto path = PathOf(T::kFolder, id);
    std::string file = (std::filesystem::path("data") / T::kFolder / (id + ".json")).string();
    auto text = Resources::ReadFile(path);
    if (!text) {
        ReportError(file + ": file not found");
        Failed()[key] = true;
        return nullptr;
    }
    auto obj = std::make_shared<T>();
    // Registered before reading so assets that refer back to each other resolve to one instance.
    cache[key] = obj;
    try {
        auto j = ParseJson(*text, file);
        if (!j.is_object()) throw DataError(file, "(root)", "a JSON object");
        DataReader r(j, file);
        T::Read(r, *obj);
    } catch (const nlohmann::json::parse_error& e) {
        ReportError(file + ": not valid JSON: " + e.what());
        cache.erase(key);
        Failed()[key] = true;
        return nullptr;
    } catch (const std::exception& e) {
        ReportError(e.what());
        cache.erase(key);
        Failed()[key] = true;
        return nullptr;
    }
    return obj;
}

template <class T>
std::vector<std::shared_ptr<T>> DataAssets::All() {
    std::vector<std::shared_ptr<T>> out;
    auto dir = Resources::Root() / "data" / T::kFolder;
    std::vector<std::string> ids;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") ids.push_back(e.path().stem().string());
    std::sort(ids.begin(), ids.end());
    for (auto& id : ids)
        if (auto a = Get<T>(id)) out.push_back(a);
    return out;
}

}  // namespace eng
