// Reads a scene file's values for the scene assembly, through the engine's reader in its lenient
// mode. A value that is absent keeps its default; one of the wrong type or outside its range is
// reported as a warning naming the file and field
// (scenes/GameMain.json: field "camera.orthographicSize": expected ..., got ...; using 9.6)
// and keeps its default too, so a broken scene file still builds the whole scene.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataReader.h"
#include "engine/core/Math.h"

namespace game {

class SceneValueReader {
public:
    // Reads `file` under the assets folder; a missing, unreadable or non-object file is reported
    // and reads as empty (every value its default).
    static SceneValueReader Load(const std::string& file);
    SceneValueReader(nlohmann::json values, std::string file, std::string path = "");

    // The object under `key`; an empty one when absent or not an object (reported).
    SceneValueReader Section(const std::string& key) const;
    // The objects in the array under `key`; entries that are not objects are reported and left
    // out. Empty when absent or not an array (reported): the caller keeps its default list.
    std::optional<std::vector<SceneValueReader>> Objects(const std::string& key) const;
    // The [x, y] points in the array under `key`, each coordinate within +-limit; others are
    // reported and left out. Empty when absent, not an array or holding fewer than `least` good
    // points (reported): the caller keeps its default list.
    std::optional<std::vector<eng::Vec3>> Points(const std::string& key, float limit, size_t least = 0) const;

    // A number within [lo, hi].
    float Number(const std::string& key, float fallback, float lo, float hi) const;
    // A whole number within [lo, hi].
    int32_t Integer(const std::string& key, int32_t fallback, int32_t lo, int32_t hi) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    // The strings in the array under `key`; other entries are reported and left out.
    std::vector<std::string> Strings(const std::string& key) const;
    // The name of a sound under audio/; an unknown one is reported and `fallback` kept.
    std::string Clip(const std::string& key, const std::string& fallback) const;
    // A colour written "#rrggbb", "#rrggbbaa", as a colour name or as [r, g, b(, a)].
    eng::Color Color(const std::string& key, eng::Color fallback) const;
    // A point [x, y] with each coordinate within +-limit.
    eng::Vec3 Point(const std::string& key, eng::Vec3 fallback, float limit) const;
    // A size [width, height] with each side within [lo, hi].
    eng::Vec3 Size(const std::string& key, eng::Vec3 fallback, float lo, float hi) const;

    // The values as read (always an object).
    const nlohmann::json& values() const { return values_; }
    const std::string& file() const { return file_; }
    // Where these values stand in the file ("debug.objectSets[0]"; empty at the top).
    const std::string& path() const { return path_; }

    // The engine's reader over these values (lenient).
    eng::DataReader Reader() const { return eng::DataReader(values_, file_, path_, eng::ReadMode::Lenient); }

private:
    eng::Vec3 Pair(const std::string& key, eng::Vec3 fallback, eng::Range<float> range) const;

    nlohmann::json values_;
    std::string file_;
    std::string path_;
};

}  // namespace game
