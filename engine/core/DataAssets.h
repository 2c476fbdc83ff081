// Designer-authored data assets loaded from JSON: one shared instance per id, references by id.
//
// A data type T provides
//     static constexpr const char* kFolder = "weapons";          // assets/data/<folder>/<id>.json
//     static void Read(DataReader& r, T& out);                   // r.Field("Name", out.Name) ...
// and is fetched with DataAssets::Get<T>("mana_bullet"). A broken file is logged with its file
// name, field and what was expected, and Get returns null so play goes on without it. Fields are
// read by DataReader (engine/core/DataReader.h), strictly: one broken value refuses the asset.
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

#include "engine/core/DataReader.h"
#include "engine/core/Resources.h"

namespace eng {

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
    // Parses the text of a JSON file (a byte-order mark is dropped). A syntax error throws
    // nlohmann's parse_error. A number too large for a double: Strict throws DataError naming
    // `file` and the number's field; Lenient keeps it as a mark that every read reports as a
    // broken value of its field, so the rest of the file still reads.
    static nlohmann::json ParseJson(const std::string& text, const std::string& file, ReadMode mode = ReadMode::Strict);
    // Reads and parses a JSON file. Every failure throws DataError naming `file` and its cause:
    // not found, a directory or other non-file in its place, unreadable, not valid JSON (with the
    // parser's words, or only the line and column when `showText` is false: files with secrets).
    static nlohmann::json LoadJson(const std::filesystem::path& path, const std::string& file,
                                   ReadMode mode = ReadMode::Strict, bool showText = true);

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
    static std::map<std::pair<std::type_index, std::string>, bool>& Failed();
};

namespace detail {
template <class T>
struct AssetRef {
    static std::shared_ptr<T> Get(const std::string& id) { return DataAssets::Get<T>(id); }
};
}  // namespace detail

template <class T>
std::shared_ptr<T> DataAssets::Get(const std::string& id) {
    auto key = std::make_pair(std::type_index(typeid(T)), id);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    if (Failed().count(key)) return nullptr;
    auto path = PathOf(T::kFolder, id);
    std::string file = (std::filesystem::path("data") / T::kFolder / (id + ".json")).string();
    auto obj = std::make_shared<T>();
    // Registered before reading so assets that refer back to each other resolve to one instance.
    cache[key] = obj;
    try {
        auto j = LoadJson(path, file);
        if (!j.is_object()) throw DataError(file, "(root)", "a JSON object", detail::Shown(j));
        DataReader r(j, file);
        T::Read(r, *obj);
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
