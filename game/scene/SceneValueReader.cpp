#include "scene/SceneValueReader.h"

#include <cmath>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RichText.h"

namespace game {

using nlohmann::json;

namespace {
std::string Show(float v) { return fmt::format("{}", v); }
std::string Range(float lo, float hi) { return "from " + Show(lo) + " to " + Show(hi); }

// [a, b] with both within [lo, hi].
bool ReadPair(const json& v, float lo, float hi, eng::Vec3& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    double a = v[0].get<double>(), b = v[1].get<double>();
    if (!(a >= lo && a <= hi && b >= lo && b <= hi)) return false;
    out = {static_cast<float>(a), static_cast<float>(b), 0};
    return true;
}
}  // namespace

SceneValueReader SceneValueReader::Load(const std::string& file) {
    auto text = eng::Resources::ReadFile(eng::Resources::Root() / file);
    if (!text) {
        eng::LogWarning("{}: not found; the scene uses its defaults", file);
        return SceneValueReader(json::object(), file);
    }
    json values;
    try {
        values = eng::DataAssets::ParseJson(*text, file);
    } catch (const eng::DataError& e) {
        eng::LogWarning("{}; the scene uses its defaults", e.what());
        return SceneValueReader(json::object(), file);
    } catch (const std::exception& e) {
        eng::LogWarning("{}: not valid JSON ({}); the scene uses its defaults", file, e.what());
        return SceneValueReader(json::object(), file);
    }
    if (!values.is_object()) {
        eng::LogWarning("{}: expected an object at the top, got {}; the scene uses its defaults", file,
                        values.type_name());
        return SceneValueReader(json::object(), file);
    }
    return SceneValueReader(std::move(values), file);
}

SceneValueReader::SceneValueReader(json values, std::string file, std::string path)
    : values_(values.is_object() ? std::move(values) : json::object()), file_(std::move(file)), path_(std::move(path)) {}

const json* SceneValueReader::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void SceneValueReader::Report(const std::string& key, const std::string& expected, const std::string& fallback) const {
    const json* v = Find(key);
    eng::LogWarning("{}: \"{}\": expected {}, got {}; {} is used", file_, Join(key), expected,
                    v ? v->dump() : std::string("nothing"), fallback);
}

SceneValueReader SceneValueReader::Section(const std::string& key) const {
    const json* v = Find(key);
    if (v && !v->is_object()) Report(key, "an object", "its defaults");
    return SceneValueReader(v && v->is_object() ? *v : json::object(), file_, Join(key));
}

std::optional<std::vector<SceneValueReader>> SceneValueReader::Objects(const std::string& key) const {
    const json* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        Report(key, "an array", "the default list");
        return std::nullopt;
    }
    std::vector<SceneValueReader> out;
    for (size_t i = 0; i < v->size(); ++i) {
        std::string at = Join(key) + "[" + std::to_string(i) + "]";
        if ((*v)[i].is_object())
            out.emplace_back((*v)[i], file_, at);
        else
            eng::LogWarning("{}: \"{}\": expected an object, got {}; left out", file_, at, (*v)[i].dump());
    }
    return out;
}

std::optional<std::vector<eng::Vec3>> SceneValueReader::Points(const std::string& key, float limit) const {
    const json* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) {
        Report(key, "an array of [x, y] points", "the default list");
        return std::nullopt;
    }
    std::vector<eng::Vec3> out;
    for (size_t i = 0; i < v->size(); ++i) {
        eng::Vec3 p;
        if (ReadPair((*v)[i], -limit, limit, p))
            out.push_back(p);
        else
            eng::LogWarning("{}: \"{}[{}]\": expected a point [x, y] with each coordinate within {}, got {}; left out",
                            file_, Join(key), i, Show(limit), (*v)[i].dump());
    }
    return out;
}

float SceneValueReader::Number(const std::string& key, float fallback, float lo, float hi) const {
    const json* v = Find(key);
    if (!v) return fallback;
    if (v->is_number()) {
        double d = v->get<double>();
        if (d >= lo && d <= hi) return static_cast<float>(d);
    }
    Report(key, "a number " + Range(lo, hi), Show(fallback));
    return fallback;
}

int32_t SceneValueReader::Integer(const std::string& key, int32_t fallback, int32_t lo, int32_t hi) const {
    const json* v = Find(key);
    if (!v) return fallback;
    // A whole number written 10.0 is still whole; 2.5 or 4294967297 are not what the field holds.
    if (v->is_number()) {
        double d = v->get<double>();
        if (d == std::floor(d) && d >= lo && d <= hi) return static_cast<int32_t>(d);
    }
    Report(key, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi), std::to_string(fallback));
    return fallback;
}

std::string SceneValueReader::String(const std::string& key, const std::string& fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Report(key, "a string", json(fallback).dump());
    return fallback;
}

std::vector<std::string> SceneValueReader::Strings(const std::string& key) const {
    std::vector<std::string> out;
    const json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) {
        Report(key, "an array of strings", "an empty list");
        return out;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        if ((*v)[i].is_string())
            out.push_back((*v)[i].get<std::string>());
        else
            eng::LogWarning("{}: \"{}[{}]\": expected a string, got {}; left out", file_, Join(key), i, (*v)[i].dump());
    }
    return out;
}

eng::Color SceneValueReader::Color(const std::string& key, eng::Color fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    eng::Color c;
    if (v->is_string() && eng::RichText::ParseColor(v->get<std::string>(), c)) return c;
    Report(key, "a colour (\"#rrggbb\" or a colour name)", "the default colour");
    return fallback;
}

eng::Vec3 SceneValueReader::Pair(const std::string& key, eng::Vec3 fallback, float lo, float hi,
                                  const char* what) const {
    const json* v = Find(key);
    if (!v) return fallback;
    eng::Vec3 p;
    if (ReadPair(*v, lo, hi, p)) return p;
    Report(key, std::string(what) + " " + Range(lo, hi), json::array({fallback.x, fallback.y}).dump());
    return fallback;
}

eng::Vec3 SceneValueReader::Point(const std::string& key, eng::Vec3 fallback, float limit) const {
    return Pair(key, fallback, -limit, limit, "a point [x, y] with each coordinate");
}

eng::Vec3 SceneValueReader::Size(const std::string& key, eng::Vec3 fallback, float lo, float hi) const {
    return Pair(key, fallback, lo, hi, "a size [width, height] with each side");
}

}  // namespace game
