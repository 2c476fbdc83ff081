/*
 * Turns one object of a scene's JSON into typed values with fallbacks. Load parses the file into a
 * reader over the root object; Section and Objects hand out further readers, each owning its part
 * of the JSON together with the file name and the path to that part, so a warning about a nested
 * value still names the full field. The getters build a lenient engine reader for the call and let
 * it overwrite a variable that already holds the fallback, so no getter depends on an earlier one.
 */
#include "scene/SceneValueReader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

using nlohmann::json;

namespace {
// An entry of a list of objects: kept as it stands, read later through its own SceneValueReader.
struct Entry {
    json values;
    std::string path;
    // The path is taken while the entry is being read, because entries that are not objects are
    // left out and an index into the finished list may differ from the index in the file.
    static void Read(eng::DataReader& r, Entry& out) {
        out.values = r.json();
        out.path = r.path();
    }
};
}  // namespace

SceneValueReader SceneValueReader::Load(const std::string& file) {
    json values;
    try {
        values = eng::DataAssets::LoadJson(eng::Resources::Root() / file, file, eng::ReadMode::Lenient);
    } catch (const eng::DataError& e) {
        eng::LogWarning("{}; the scene uses its defaults", e.what());
        return SceneValueReader(json::object(), file);
    }
    // Text that parses may still be an array or a bare number, which holds no fields to look up by
    // key.
    if (!values.is_object()) {
        eng::LogWarning("{}; the scene uses its defaults",
                        eng::DataError(file, "(root)", "an object", eng::detail::Shown(values)).what());
        return SceneValueReader(json::object(), file);
    }
    return SceneValueReader(std::move(values), file);
}

// Anything but an object becomes {}, which the other methods rely on: looking up a key with at()
// throws on other JSON types.
SceneValueReader::SceneValueReader(json values, std::string file, std::string path)
    : values_(values.is_object() ? std::move(values) : json::object()), file_(std::move(file)), path_(std::move(path)) {}

SceneValueReader SceneValueReader::Section(const std::string& key) const {
    eng::DataReader child = Reader().OptionalChild(key);
    return SceneValueReader(child.json(), file_, child.path());
}

std::optional<std::vector<SceneValueReader>> SceneValueReader::Objects(const std::string& key) const {
    // Checked first so that at() below finds its key. It also keeps "absent" (nullopt) apart from
    // a present but empty array, which returns an empty list.
    if (!values_.contains(key)) return std::nullopt;
    std::vector<Entry> entries;
    Reader().Optional(key, entries);
    // Tested after the read, so that the reader has already reported the wrong type.
    if (!values_.at(key).is_array()) return std::nullopt;
    std::vector<SceneValueReader> out;
    for (Entry& e : entries) out.emplace_back(std::move(e.values), file_, e.path);
    return out;
}

std::optional<std::vector<eng::Vec3>> SceneValueReader::Points(const std::string& key, float limit, size_t least) const {
    if (!values_.contains(key)) return std::nullopt;
    std::vector<eng::Vec2> points;
    const eng::DataReader r = Reader();
    r.Optional(key, points, eng::Between(-limit, limit));
    if (!values_.at(key).is_array()) return std::nullopt;
    // Counts the points that survived the read: with least = 2, three entries of which one is out
    // of range still pass, while two entries of which one is bad reject the whole list.
    if (points.size() < least) {
        r.Bad(key, fmt::format("at least {} point{} [x, y] with each coordinate from {} to {}", least, least == 1 ? "" : "s",
                               -limit, limit),
              r.GotAt(key), "the default list");
        return std::nullopt;
    }
    std::vector<eng::Vec3> out;
    for (eng::Vec2 p : points) out.push_back(p);
    return out;
}

float SceneValueReader::Number(const std::string& key, float fallback, float lo, float hi) const {
    // The by-value parameter doubles as the output, so it is returned unchanged unless the file
    // supplies a good value.
    Reader().Optional(key, fallback, eng::Between(lo, hi));
    return fallback;
}

int32_t SceneValueReader::Integer(const std::string& key, int32_t fallback, int32_t lo, int32_t hi) const {
    Reader().Optional(key, fallback, eng::Between(lo, hi));
    return fallback;
}

std::string SceneValueReader::String(const std::string& key, const std::string& fallback) const {
    std::string out = fallback;
    Reader().Optional(key, out);
    return out;
}

std::vector<std::string> SceneValueReader::Strings(const std::string& key) const {
    std::vector<std::string> out;
    Reader().Optional(key, out);
    return out;
}

std::string SceneValueReader::Clip(const std::string& key, const std::string& fallback) const {
    if (!values_.contains(key)) return fallback;
    // The default clip stands for the fallback name (named in the warning, loaded by the caller).
    std::shared_ptr<eng::AudioClip> clip = eng::AudioClip::Create(fallback, 0);
    Reader().Optional(key, clip);
    // A null clip gives an empty name.
    return clip ? clip->name : std::string();
}

eng::Color SceneValueReader::Color(const std::string& key, eng::Color fallback) const {
    Reader().Optional(key, fallback);
    return fallback;
}

eng::Vec3 SceneValueReader::Pair(const std::string& key, eng::Vec3 fallback, eng::Range<float> range) const {
    // Only x and y are read and z comes from the fallback: {1, 2, 5} with [3, 4] in the file gives
    // {3, 4, 5}.
    eng::Vec2 p{fallback.x, fallback.y};
    Reader().Optional(key, p, range);
    return {p.x, p.y, fallback.z};
}

eng::Vec3 SceneValueReader::Point(const std::string& key, eng::Vec3 fallback, float limit) const {
    return Pair(key, fallback, eng::Between(-limit, limit));
}

eng::Vec3 SceneValueReader::Size(const std::string& key, eng::Vec3 fallback, float lo, float hi) const {
    return Pair(key, fallback, eng::Between(lo, hi));
}

}  // namespace game
