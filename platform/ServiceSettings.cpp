/*
 * Keeps one process-wide copy of the settings, filled by the first Get from the default file, or
 * earlier by LoadFile or Use. Each of these three first makes sure a world reset listener is
 * registered, so clearing the world empties the copy and the next Get reads the file again. A load
 * starts from the struct's defaults and lays the file's fields over them one by one, so a failed
 * load still leaves a complete set of values.
 */
#include "platform/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/DataAssets.h"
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

// The seconds any stand-in may wait, and the most an impression or a bid may be worth.
constexpr eng::Range<double> kSeconds{0, 600};
constexpr eng::Range<double> kMoney{0, 1000};

// `f` comes in holding this format's own defaults, so a banner revenue that is broken in the file
// stays at 0.0005, not at the 0.001 of a plain Format.
void ReadFormat(const eng::DataReader& ads, const char* name, ServiceSettings::Format& f) {
    const eng::DataReader r = ads.OptionalChild(name);
    r.Optional("fill", f.fill);
    r.Optional("loadSeconds", f.loadSeconds, kSeconds);
    r.Optional("displayFails", f.displayFails);
    r.Optional("revenue", f.revenue, kMoney);
    r.Optional("showSeconds", f.showSeconds, kSeconds);
    r.Optional("closeEarly", f.closeEarly);
}

void ReadUpdateResult(const eng::DataReader& r, std::string& out) {
    static const std::vector<std::string> kResults = {"none", "available", "failed", "unknown", "in_progress"};
    // Starting from the current value lets a missing result pass the list check unchanged; only a
    // string outside the list reaches Bad, and `out` then keeps its old value.
    std::string v = out;
    r.Optional("result", v);
    if (std::find(kResults.begin(), kResults.end(), v) != kResults.end())
        out = v;
    else
        r.Bad("result", "one of none, available, failed, unknown, in_progress", r.GotAt("result"), "\"" + out + "\"");
}

void HookReset() {
    // Every Get comes through here, so without the flag each call would add one more listener. The
    // flag is never cleared: the one listener has to serve all later resets.
    if (S().hooked) return;
    S().hooked = true;
    eng::World::Get().AddResetListener(&S(), [] { S().values.reset(); });
}
}  // namespace

std::filesystem::path ServiceSettings::DefaultFile() { return eng::Resources::Root() / "services" / "services.json"; }

const ServiceSettings& ServiceSettings::Get() {
    HookReset();
    if (!S().values) LoadFile(DefaultFile());
    // The reference points into the shared copy: a reset ends its life and a load or Use
    // overwrites it in place, so read from it at once and don't keep it.
    return *S().values;
}

bool ServiceSettings::LoadFile(const std::filesystem::path& path) {
    HookReset();
    ServiceSettings v;
    // Stored before anything is read, so both early returns leave defaults for Get to dereference.
    // Values set earlier are lost even when the load fails.
    S().values = v;
    const std::string file = path.filename().string();
    json root;
    try {
        root = eng::DataAssets::LoadJson(path, file, eng::ReadMode::Lenient);
    } catch (const eng::DataError& e) {
        eng::LogWarning("Service settings {}; the stand-in services use their defaults", e.what());
        return false;
    }
    // Valid JSON of another kind, such as a list, ends here and also returns false.
    if (!root.is_object()) {
        eng::LogWarning("Service settings {}; the stand-in services use their defaults",
                        eng::DataError(file, "(root)", "an object", eng::detail::Shown(root)).what());
        return false;
    }
    // Lenient: a broken value is named with its field and only that value keeps its default.
    const eng::DataReader r(root, file, eng::ReadMode::Lenient);
    const eng::DataReader up = r.OptionalChild("update");
    ReadUpdateResult(up, v.update.result);
    up.Optional("checkSeconds", v.update.checkSeconds, kSeconds);
    up.Optional("flowSeconds", v.update.flowSeconds, kSeconds);
    up.Optional("flowFails", v.update.flowFails);

    const eng::DataReader ads = r.OptionalChild("ads");
    ads.Optional("initSeconds", v.mediationInitSeconds, kSeconds);
    ads.Optional("networkName", v.networkName);
    ReadFormat(ads, "banner", v.banner);
    ReadFormat(ads, "interstitial", v.interstitial);
    ReadFormat(ads, "rewarded", v.rewarded);

    const eng::DataReader bid = r.OptionalChild("bidding");
    bid.Optional("fill", v.bidding.fill);
    bid.Optional("seconds", v.bidding.seconds, kSeconds);
    bid.Optional("price", v.bidding.price, kMoney);

    r.OptionalChild("analytics").Optional("available", v.analyticsAvailable);
    r.OptionalChild("remoteConfig").Optional("file", v.remoteConfigFile);
    S().values = v;
    return true;
}

void ServiceSettings::Use(const ServiceSettings& values) {
    HookReset();
    S().values = values;
}

void ServiceSettings::Reset() { S().values.reset(); }

}  // namespace platform
