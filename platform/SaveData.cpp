#include "platform/SaveData.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/DataFolder.h"

namespace platform {
namespace {
constexpr const char* kFolder = "save";
// Records whose unreadable file could not be set aside: saving over them would destroy the only copy.
std::set<std::string>& Blocked() {
    static std::set<std::string> keys;
    return keys;
}
}  // namespace

bool SaveData::ValidKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path SaveData::PathFor(const std::string& key) {
    if (!ValidKey(key)) return {};
    std::filesystem::path root = DataFolder::Path();
    if (root.empty()) return {};
    return root / kFolder / (key + ".json");
}

bool SaveData::Exists(const std::string& key) {
    std::filesystem::path p = PathFor(key);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

bool SaveData::SaveJson(const std::string& key, const nlohmann::json& value) {
    if (!ValidKey(key)) {
        eng::LogError("Save key \"{}\" is not a plain name; nothing stored", key);
        return false;
    }
    if (Blocked().count(key)) {
        eng::LogWarning("Save \"{}\" not stored: its unreadable file is still in the way", key);
        return false;
    }
    std::optional<std::filesystem::path> dir = DataFolder::Folder(kFolder);
    if (!dir) return false;
    const std::filesystem::path target = *dir / (key + ".json");
    const std::filesystem::path temp = *dir / (key + ".json.tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << value.dump(2) << '\n';
        out.flush();
        if (!out) {
            DataFolder::ReportWriteFailure(*dir, "could not write " + temp.filename().string());
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        DataFolder::ReportWriteFailure(*dir, ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveData::LoadJson(const std::string& key) {
    std::filesystem::path p = PathFor(key);
    std::error_code ec;
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::optional<std::string> text = eng::Resources::ReadFile(p);
    if (!text) {
        eng::LogWarning("Save file {} cannot be read; playing without it", p.string());
        return std::nullopt;
    }
    try {
        return eng::DataAssets::ParseJson(*text, p.string());
    } catch (const std::exception& e) {
        SetAside(key, e.what());
        return std::nullopt;
    }
}

void SaveData::SetAside(const std::string& key, const std::string& why) {
    std::filesystem::path p = PathFor(key);
    // Never overwrite an earlier copy set aside: the first free name wins.
    std::filesystem::path aside = p;
    aside += ".corrupt";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = p;
        aside += ".corrupt." + std::to_string(n);
    }
    std::filesystem::rename(p, aside, ec);
    if (ec) {
        Blocked().insert(key);
        eng::LogError("Save file {} is unreadable ({}) and could not be set aside ({}); it is left as it is", p.string(),
                      why, ec.message());
        return;
    }
    eng::LogError("Save file {} is unreadable ({}); kept as {} and playing without it", p.string(), why,
                  aside.filename().string());
}

}  // namespace platform
