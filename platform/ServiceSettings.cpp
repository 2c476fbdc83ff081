#include "platform/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace platform {
namespace {
using nlohmann::json;

struct State {
    std::optional<ServiceSettings> values;
    bool hooked = false;
};
State& S() {
    static State s;
    return s;
}

// Reads the fields of one file, each checked where it is read; a bad one is named and skipped.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    void Number(const json& obj, const std::string& path, const char* key, double& out, double lo, double hi) {
        if (!obj.is_object() || !obj.contains(key)) return;
        const json& v = obj[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
            Bad(path + key, "a number from " + fmt::format("{}", lo) + " to " + fmt::format("{}", hi));
            return;
        }
        out = v.get<double>();
    }
    void Flag(const json& obj, const std::string& path, const char* key, bool& out) {
        if (!obj.is_object() || !obj.contains(key)) return;
        if (!obj[key].is_boolean()) return Bad(path + key, "true or false");
        out = obj[key].get<bool>();
    }
    void Text(const json& obj, const std::string& path, const char* key, std::string& out,
              std::initializer_list<const char*> allowed = {}) {
        if (!obj.is_object() || !obj.contains(key)) return;
        if (!obj[key].is_string()) return Bad(path + key, "a text");
        std::string v = obj[key].get<std::string>();
        if (allowed.size() > 0) {
            bool ok = false;
            std::string list;
            for (const char* a : allowed) {
                ok = ok || v == a;
                list += std::string(list.empty() ? "" : ", ") + a;
            }
            if (!ok) return Bad(path + key, "one of " + list);
        }
        out = v;
    }
    const json& Section(const json& obj, const char* key) {
        static const json empty = json::object();
        if (!obj.is_object() || !obj.contains(key)) return empty;
        if (!obj[key].is_object()) {
            Bad(key, "an object");
            return empty;
        }
        return obj[key];
    }

private:
    void Bad(const std::string& field, const std::string& wanted) {
        eng::LogWarning("Service settings {}: \"{}\" must be {}; using its default", file_, field, wanted);
    }
    std::string file_;
};

void ReadFormat(Reader& r, const json& ads, const char* name, ServiceSettings::Format& f) {
    const json& j = r.Section(ads, name);
    const std::string path = std::string("ads.") + name + ".";
    r.Flag(j, path, "fill", f.fill);
    r.Number(j, path, "loadSeconds", f.loadSeconds, 0, 600);
    r.Flag(j, path, "displayFails", f.displayFails);
    r.Number(j, path, "revenue", f.revenue, 0, 1000);
    r.Number(j, path, "showSeconds", f.showSeconds, 0, 600);
    r.Flag(j, path, "closeEarly", f.closeEarly);
}

void HookReset() {
    if (S().hooked) return;
    S().hooked = true;
    eng::World::Get().AddResetListener(&S(), [] { S().values.reset(); });
}
}  // namespace

std::filesystem::path ServiceSettings::DefaultFile() { return eng::Resources::Root() / "services" / "services.json"; }

const ServiceSettings& ServiceSettings::Get() {
    HookReset();
    if (!S().values) LoadFile(DefaultFile());
    return *S().values;
}

bool ServiceSettings::LoadFile(const std::filesystem::path& path) {
    HookReset();
    ServiceSettings v;
    S().values = v;
    std::optional<std::string> text = eng::Resources::ReadFile(path);
    if (!text) {
        eng::LogWarning("Service settings {} not found; the stand-in services use their defaults", path.string());
        return false;
    }
    json root;
    try {
        root = json::parse(eng::Resources::StripBom(*text));
    } catch (const std::exception& e) {
        eng::LogWarning("Service settings {} are not valid JSON ({}); the stand-in services use their defaults",
                        path.string(), e.what());
        return false;
    }
    Reader r(path.filename().string());
    if (!root.is_object()) {
        eng::LogWarning("Service settings {} must hold an object; the stand-in services use their defaults", path.string());
        return false;
    }
    const json& up = r.Section(root, "update");
    r.Text(up, "update.", "result", v.update.result, {"none", "available", "failed", "unknown", "in_progress"});
    r.Number(up, "update.", "checkSeconds", v.update.checkSeconds, 0, 600);
    r.Number(up, "update.", "flowSeconds", v.update.flowSeconds, 0, 600);
    r.Flag(up, "update.", "flowFails", v.update.flowFails);

    const json& ads = r.Section(root, "ads");
    r.Number(ads, "ads.", "initSeconds", v.mediationInitSeconds, 0, 600);
    r.Text(ads, "ads.", "networkName", v.networkName);
    ReadFormat(r, ads, "banner", v.banner);
    ReadFormat(r, ads, "interstitial", v.interstitial);
    ReadFormat(r, ads, "rewarded", v.rewarded);

    const json& bid = r.Section(root, "bidding");
    r.Flag(bid, "bidding.", "fill", v.bidding.fill);
    r.Number(bid, "bidding.", "seconds", v.bidding.seconds, 0, 600);
    r.Number(bid, "bidding.", "price", v.bidding.price, 0, 1000);

    const json& an = r.Section(root, "analytics");
    r.Flag(an, "analytics.", "available", v.analyticsAvailable);
    const json& rc = r.Section(root, "remoteConfig");
    r.Text(rc, "remoteConfig.", "file", v.remoteConfigFile);
    S().values = v;
    return true;
}

void ServiceSettings::Use(const ServiceSettings& values) {
    HookReset();
    S().values = values;
}

void ServiceSettings::Reset() { S().values.reset(); }

}  // namespace platform
