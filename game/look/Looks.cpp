#include "look/Looks.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "look/RigArt.h"

namespace game {
namespace {

// A look file is read leniently: a broken field is logged and keeps its default.
void Warn(const eng::DataReader& r, const std::string& key, const std::string& expected, const nlohmann::json& got,
          const std::string& fallback) {
    eng::LogWarning("{}: field \"{}\": expected {}, got {}; using {}", r.file(), r.Join(key), expected, got.dump(),
                    fallback);
}

template <class T>
void Take(const eng::DataReader& r, const std::string& key, T& out) {
    if (!r.Has(key)) return;
    T value = out;
    try {
        r.ReadValue(r.json().at(key), r.Join(key), value);
        out = value;
    } catch (const eng::DataError& e) {
        Warn(r, key, e.expected, r.json().at(key), nlohmann::json(out).dump());
    }
}

template <class E>
void TakeEnum(const eng::DataReader& r, const std::string& key, E& out) {
    if (!r.Has(key)) return;
    const nlohmann::json& v = r.json().at(key);
    if (v.is_string())
        if (auto e = EnumFromName<E>(v.get<std::string>())) {
            out = *e;
            return;
        }
    Warn(r, key, EnumExpectation<E>(), v, EnumName(out));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
void TakeColor(const eng::DataReader& r, const std::string& key, eng::Color& out) {
    if (!r.Has(key)) return;
    const nlohmann::json& v = r.json().at(key);
    std::string s = v.is_string() ? v.get<std::string>() : "";
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 1; ok && i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        ok = hi >= 0 && lo >= 0;
        c[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (ok) {
        out = eng::Color(c[0], c[1], c[2], c[3]);
        return;
    }
    Warn(r, key, "a colour \"#rrggbb\" or \"#rrggbbaa\"", v, "the default colour");
}

struct Cache {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const LookDrawing>> byId;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

}  // namespace

void RigLook::Read(eng::DataReader& r, RigLook& out) {
    TakeEnum(r, "body", out.body);
    TakeEnum(r, "eyes", out.eyes);
    TakeEnum(r, "hat", out.hat);
    TakeEnum(r, "weapon", out.weapon);
    TakeEnum(r, "ears", out.ears);
    TakeEnum(r, "tail", out.tail);
    TakeEnum(r, "snout", out.snout);
    TakeEnum(r, "top", out.top);
    TakeColor(r, "bodyColor", out.bodyColor);
    TakeColor(r, "accentColor", out.accentColor);
    TakeColor(r, "detailColor", out.detailColor);
    TakeColor(r, "skinColor", out.skinColor);
    TakeColor(r, "eyeColor", out.eyeColor);
    TakeColor(r, "weaponColor", out.weaponColor);
    TakeColor(r, "capeColor", out.capeColor);
    TakeColor(r, "outlineColor", out.outlineColor);
    Take(r, "height", out.height);
    Take(r, "bulk", out.bulk);
    Take(r, "cape", out.cape);
    Take(r, "robe", out.robe);
    // A creature too small or too large to see, or turned inside out, is no look.
    if (!(out.height >= 0.1f && out.height <= 10.0f)) {
        Warn(r, "height", "a number from 0.1 to 10", out.height, "1");
        out.height = 1.0f;
    }
    if (!(out.bulk >= 0.1f && out.bulk <= 10.0f)) {
        Warn(r, "bulk", "a number from 0.1 to 10", out.bulk, "1");
        out.bulk = 1.0f;
    }
}

void LookDrawing::Paint(const eng::RigPose& pose, eng::RigPainter& p) const { RigArt::Paint(look_, pose, p); }
bool LookDrawing::MovesWithTime() const { return RigArt::MovesWithTime(look_); }

RigLook Looks::Parse(const std::string& text, const std::string& file) {
    RigLook look;
    try {
        nlohmann::json j = eng::DataAssets::ParseJson(text, file);
        if (!j.is_object()) {
            eng::LogWarning("{}: expected a JSON object; the default look is used", file);
            return look;
        }
        eng::DataReader r(j, file);
        RigLook::Read(r, look);
    } catch (const std::exception& e) {
        eng::LogWarning("{}; the default look is used", e.what());
    }
    return look;
}

std::shared_ptr<const LookDrawing> Looks::Get(const std::string& id) {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    if (auto it = c.byId.find(id); it != c.byId.end()) return it->second;
    std::string file = (std::filesystem::path(kFolder) / (id + ".json")).string();
    RigLook look;
    if (auto text = eng::Resources::ReadFile(eng::Resources::Root() / file))
        look = Parse(*text, file);
    else
        eng::LogError("{}: file not found; drawn with the default look", file);
    auto drawing = std::make_shared<const LookDrawing>(look);
    c.byId[id] = drawing;
    return drawing;
}

void Looks::Clear() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    c.byId.clear();
}

}  // namespace game
