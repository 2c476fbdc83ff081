// The in-app update service, as a local stand-in: an asynchronous request for the app's update
// information and an immediate update flow that completes later. The answer comes from the
// service settings ("update": none, available, failed...); nothing is downloaded or installed.
#pragma once

#include <memory>

namespace platform {

// What the store says about a newer version.
enum class UpdateAvailability { Unknown = 0, UpdateNotAvailable = 1, UpdateAvailable = 2, DeveloperTriggeredUpdateInProgress = 3 };

// The update information a successful request carries.
struct AppUpdateInfo {
    UpdateAvailability updateAvailability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
};

// How an update flow is started.
struct AppUpdateOptions {
    bool immediate = true;
    bool allowAssetPackDeletion = false;
    // The immediate flow the game uses.
    static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return AppUpdateOptions{true, allowAssetPackDeletion};
    }
};

// An operation that completes on the main thread in a later frame.
class AppUpdateOperation {
public:
    bool IsDone() const { return done_; }
    // Whether it completed without an error (false while running).
    bool IsSuccessful() const { return done_ && ok_; }
    // The update information (meaningful once a request is done and successful).
    const AppUpdateInfo& GetResult() const { return info_; }

private:
    friend class AppUpdateManager;
    bool done_ = false;
    bool ok_ = false;
    AppUpdateInfo info_;
};

class AppUpdateManager {
public:
    // Asks for the app's update information; the answer follows the service settings.
    std::shared_ptr<AppUpdateOperation> GetAppUpdateInfo();
    // Starts the update flow for `info`; it completes after the settings' flow length.
    std::shared_ptr<AppUpdateOperation> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options);
    // Requests and flows started since the world was last cleared (tests).
    static int requestCount();
    static int flowCount();
};

}  // namespace platform
