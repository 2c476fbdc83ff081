/*
 * Loads configuration in two steps: FetchAsync parses the file into fetched_, and ActivateAsync
 * copies that into active_, which values() returns. Both finish this work before returning; only
 * the callback is queued.
 */
#include "platform/RemoteConfig.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/ServiceQueue.h"
#include "platform/ServiceSettings.h"

namespace platform {

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::FetchAsync(double, std::function<void(bool)> done) {
    ++fetches_;
    bool ok = false;
    const std::string file = ServiceSettings::Get().remoteConfigFile;
    try {
        nlohmann::json j = eng::DataAssets::LoadJson(eng::Resources::Root() / file, file, eng::ReadMode::Lenient);
        // An array or number is valid JSON too, so the root is checked before fetched_ changes; a
        // failed fetch keeps the earlier values and pending flag.
        if (!j.is_object()) throw eng::DataError(file, "(root)", "an object", eng::detail::Shown(j));
        fetched_ = std::move(j);
        pending_ = true;
        ok = true;
    } catch (const eng::DataError& e) {
        eng::LogWarning("Remote config {}; the fetch fails", e.what());
    }
    ServiceQueue::After(0, [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    // After one fetch, a first activation reports true and a second false.
    bool activated = pending_;
    if (pending_) active_ = fetched_;
    pending_ = false;
    ServiceQueue::After(0, [done = std::move(done), activated] {
        if (done) done(activated);
    });
}

}  // namespace platform
