// The remote configuration service, as a local stand-in: a fetch that reads a local file
// (assets/services/remote_config.json unless the service settings name another) and an
// activation that makes the fetched values current. No game code reads a value.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace platform {

class RemoteConfig {
public:
    // The default instance.
    static RemoteConfig& DefaultInstance();
    // Reads the local file; `done` runs on the main thread at the next frame with whether it worked.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool ok)> done);
    // Makes the fetched values current; `done` (optional) runs at the next frame.
    void ActivateAsync(std::function<void(bool activated)> done = {});
    // The current values (empty until a fetch has been activated).
    const nlohmann::json& values() const { return active_; }
    int fetchCount() const { return fetches_; }

private:
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    bool pending_ = false;
    int fetches_ = 0;
};

}  // namespace platform
