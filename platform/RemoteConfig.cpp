#include "platform/RemoteConfig.h"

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
    if (auto text = eng::Resources::ReadFile(eng::Resources::Root() / ServiceSettings::Get().remoteConfigFile)) {
        nlohmann::json j = nlohmann::json::parse(eng::Resources::StripBom(*text), nullptr, false);
        if (!j.is_discarded() && j.is_object()) {
            fetched_ = std::move(j);
            pending_ = true;
            ok = true;
        }
    }
    ServiceQueue::After(0, [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    bool activated = pending_;
    if (pending_) active_ = fetched_;
    pending_ = false;
    ServiceQueue::After(0, [done = std::move(done), activated] {
        if (done) done(activated);
    });
}

}  // namespace platform
