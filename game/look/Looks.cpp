/*
 * Loads character looks from JSON and turns them into shared drawings. Looks::Get reads a file on
 * the first request for an id, passes it through ReadLook and RigLook::Read, and keeps the
 * resulting LookDrawing in one locked map for later callers. Data errors are logged and answered
 * with default values, and the painting itself is handed to RigArt.
 */
#include "look/Looks.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/DataAssets.h"
#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "look/RigArt.h"

namespace game {
namespace {

struct Cache {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const LookDrawing>> byId;
};
// A function-local static is built once, on first use, even when several threads arrive together.
Cache& TheCache() {
    static Cache c;
    return c;
}

}  // namespace

void RigLook::Read(eng::DataReader& r, RigLook& out) {
    r.Optional("body", out.body);
    r.Optional("eyes", out.eyes);
    r.Optional("hat", out.hat);
    r.Optional("weapon", out.weapon);
    r.Optional("ears", out.ears);
    r.Optional("tail", out.tail);
    r.Optional("snout", out.snout);
    r.Optional("top", out.top);
    r.Optional("bodyColor", out.bodyColor);
    r.Optional("accentColor", out.accentColor);
    r.Optional("detailColor", out.detailColor);
    r.Optional("skinColor", out.skinColor);
    r.Optional("eyeColor", out.eyeColor);
    r.Optional("weaponColor", out.weaponColor);
    r.Optional("capeColor", out.capeColor);
    r.Optional("outlineColor", out.outlineColor);
    // A creature too small to see or too large for the screen is no look.
    r.Optional("height", out.height, eng::Range<float>{0.1f, 10.0f});
    r.Optional("bulk", out.bulk, eng::Range<float>{0.1f, 10.0f});
    r.Optional("legLength", out.legLength, eng::Range<float>{2.0f, 12.0f});
    r.Optional("cape", out.cape);
    r.Optional("robe", out.robe);
}

void LookDrawing::Paint(const eng::RigPose& pose, eng::RigPainter& p) const { RigArt::Paint(look_, pose, p); }
bool LookDrawing::MovesWithTime() const { return RigArt::MovesWithTime(look_); }

namespace {

RigLook ReadLook(const nlohmann::json& j, const std::string& file) {
    RigLook look;
    if (!j.is_object()) {
        eng::LogWarning("{}: expected a JSON object; the default look is used", file);
        return look;
    }
    try {
        eng::DataReader r(j, file, eng::ReadMode::Lenient);
        RigLook::Read(r, look);
    } catch (const std::exception& e) {
        eng::LogWarning("{}; the default look is used", e.what());
    }
    return look;
}

}  // namespace

RigLook Looks::Parse(const std::string& text, const std::string& file) {
    try {
        return ReadLook(eng::DataAssets::ParseJson(text, file, eng::ReadMode::Lenient), file);
    } catch (const std::exception& e) {
        eng::LogWarning("{}: not valid JSON ({}); the default look is used", file, e.what());
    }
    return RigLook{};
}

std::shared_ptr<const LookDrawing> Looks::Get(const std::string& id) {
    Cache& c = TheCache();
    // Held through the file read too, so two threads that ask for the same new id load it once and
    // share one drawing; requests for other ids wait meanwhile. Code called under the lock must
    // not come back into Get or Clear, since std::mutex is not recursive.
    std::lock_guard<std::mutex> hold(c.lock);
    if (auto it = c.byId.find(id); it != c.byId.end()) return it->second;
    std::string file = (std::filesystem::path(kFolder) / (id + ".json")).string();
    RigLook look;
    try {
        look = ReadLook(eng::DataAssets::LoadJson(eng::Resources::Root() / file, file, eng::ReadMode::Lenient), file);
    } catch (const eng::DataError& e) {
        eng::LogError("{}; drawn with the default look", e.what());
    }
    auto drawing = std::make_shared<const LookDrawing>(look);
    // A default look made after a load error is stored as well, so a broken file is read and
    // logged once, until Clear.
    c.byId[id] = drawing;
    return drawing;
}

void Looks::Clear() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    // Drops just the map's references: a drawing still held elsewhere lives on with its old look,
    // and its holder must call Get again to see a changed file.
    c.byId.clear();
}

}  // namespace game
